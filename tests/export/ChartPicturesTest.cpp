// The chart of a view, drawn on a picture that is kept from one drawing to the next as the
// window and the page keep theirs: each design draws the same whatever was drawn before.

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
