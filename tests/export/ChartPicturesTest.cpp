// The chart of a view, drawn on a picture that is kept from one drawing to the next as the
// window and the page keep theirs: each design draws the same whatever was drawn before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "GeneratedRun.h"
#include "export/ChartPictures.h"

namespace {

bool SamePixels(const TBitmap& a, const TBitmap& b) {
  const std::size_t count = static_cast<std::size_t>(a.Width()) * a.Height();
  return a.Width() == b.Width() && a.Height() == b.Height() && std::equal(a.Pixels(), a.Pixels() + count, b.Pixels());
}

TEST(ChartPictures, DrawTheSameOnAKeptPictureAsOnAFreshOneAfterTheOtherDesign) {
  const TScheduleRun run = GeneratedRun(2, 9, 1);
  const TChartView seed{858, 457, 2, TChartStyle::Seed};
  const TChartView readable{858, 457, 2, TChartStyle::Readable};
  for (const auto& [before, after] : {std::pair{readable, seed}, {seed, readable}}) {
    TBitmap kept(0, 0);
    DrawChartView(before, run, kept, nullptr);
    DrawChartView(after, run, kept, nullptr);
    TBitmap fresh(0, 0);
    DrawChartView(after, run, fresh, nullptr);
    EXPECT_TRUE(SamePixels(kept, fresh)) << (after.Style == TChartStyle::Seed ? "seed" : "readable");
  }
}

// The seed's chart of the shorter of two runs that differ only in machine 2's last finish,
// drawn at the longer one's extent, draws machine 1's row, at the bottom, as the longer's does.
TEST(ChartPictures, ATimeExtentDrawsTheSeedsChartOfAShorterRunAtTheLongerOnesScale) {
  TScheduleRun shorter = GeneratedRun(2, 6, 3);
  TScheduleRun longer = shorter;
  longer.Lines[1].back().finish = longer.Makespan = 2 * shorter.Makespan;
  const TChartView view{600, 300, 1, TChartStyle::Seed};
  TChartView atLongers = view;
  atLongers.TimeExtent = longer.Makespan;
  const auto machine1Row = [](const TChartView& drawn, const TScheduleRun& run) {
    TBitmap picture(0, 0);
    DrawChartView(drawn, run, picture, nullptr);
    const uint32_t* from = picture.Pixels() + 200 * picture.Width();
    return std::vector<uint32_t>(from, picture.Pixels() + picture.Width() * picture.Height());
  };
  EXPECT_EQ(machine1Row(atLongers, shorter), machine1Row(view, longer));
  EXPECT_NE(machine1Row(view, shorter), machine1Row(view, longer));
}

}  // namespace
