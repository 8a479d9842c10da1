// The readable chart's layout: its axis, rows, labels, legend and caption, and what every
// chart keeps over runs of 1 to 20 machines at sizes from a thumbnail to a large screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "GeneratedRun.h"
#include "ReadableChartProperties.h"
#include "canvas/ReadableGlyphFace.h"
#include "chart/ReadableChartLayout.h"
#include "chart/TimeAxis.h"

namespace {

TReadableChart Chart(const TScheduleRun& run, int width = 858, int height = 457, int scale = 1,
                     bool highContrast = false) {
  return LayOutReadableChart(run, TestWording(), width, height, scale, highContrast, ReadableGlyphFace(scale));
}

std::vector<TChartShape> Texts(const TReadableChart& chart) {
  std::vector<TChartShape> texts;
  for (const TChartShape& shape : chart.Shapes) {
    if (shape.Kind == TChartShapeKind::Text) texts.push_back(shape);
  }
  return texts;
}

const TChartShape* FindText(const TReadableChart& chart, const std::string& text) {
  const auto found = std::find_if(chart.Shapes.begin(), chart.Shapes.end(), [&](const TChartShape& shape) {
    return shape.Kind == TChartShapeKind::Text && shape.Text == text;
  });
  return found != chart.Shapes.end() ? &*found : nullptr;
}

// Two parts on two machines: part 1 takes 5 and 10, part 2 takes 8 and 5.
TScheduleRun TwoParts() {
  TScheduleRun run;
  run.Jobs = {{"1", {5, 10}}, {"2", {8, 5}}};
  run.Lines = {{{0, 0, 5}, {1, 5, 13}}, {{0, 5, 15}, {1, 15, 20}}};
  run.RowCount = 2;
  run.Makespan = 20;
  return run;
}

// The axis's labels, left to right: those level with the lowest "0".
std::vector<std::string> AxisLabels(const TReadableChart& chart) {
  const std::vector<TChartShape> texts = Texts(chart);
  int axisTop = -1;
  for (const TChartShape& text : texts) {
    if (text.Text == "0") axisTop = std::max(axisTop, text.Box.Top);
  }
  std::vector<std::pair<int, std::string>> labels;
  for (const TChartShape& text : texts) {
    if (text.Box.Top == axisTop) labels.emplace_back(text.Box.Left, text.Text);
  }
  std::sort(labels.begin(), labels.end());
  std::vector<std::string> names;
  for (const auto& label : labels) names.push_back(label.second);
  return names;
}

struct TickCase {
  int64_t span;
  int pixels;
  int gap;
  int64_t step;
};

TEST(TickStep, IsTheFinestOf1Or2Or5TimesAPowerOfTenThatKeepsTheGap) {
  for (const TickCase& c : std::vector<TickCase>{
           {20, 820, 40, 1},                               // 41 pixels a unit
           {20, 700, 40, 2},                               // 35 a unit: 2 units take 70
           {26, 800, 40, 2},                               //
           {1000, 800, 40, 50},                            // 0.8 a unit: 50 units take 40
           {1000, 800, 41, 100},                           //
           {7, 100, 40, 5},                                // 5 units take 71
           {7, 20, 40, 10},                                // none keeps the gap: a step past the span
           {1, 0, 40, 1},                                  // no room at all
           {4503599627370495, 3840, 48, 100000000000000},  // 5 × 10^13 takes 42.6
       }) {
    EXPECT_EQ(TickStep(c.span, c.pixels, c.gap), c.step) << c.span << " over " << c.pixels << " gap " << c.gap;
  }
}

TEST(ReadableChart, PutsMachine1AtTheTopAndEachRowsLabelAtItsLeft) {
  const TReadableChart chart = Chart(TwoParts());
  const TChartShape* first = FindText(chart, "M1");
  const TChartShape* second = FindText(chart, "M2");
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_LT(first->Box.Top, second->Box.Top);
  EXPECT_EQ(first->Box.Left, second->Box.Left);
  for (const TChartShape& text : Texts(chart)) {
    if (text.Text != "M1" && text.Text != "M2" && text.Box.Top > first->Box.Top && text.Box.Top < second->Box.Top) {
      EXPECT_GT(text.Box.Left, first->Box.Right) << text.Text;
    }
  }
}

TEST(ReadableChart, LabelsTheAxisAtEveryTickAndTheMakespan) {
  std::vector<std::string> everyUnit;
  for (int time = 0; time <= 20; ++time) everyUnit.push_back(std::to_string(time));
  EXPECT_EQ(AxisLabels(Chart(TwoParts())), everyUnit);
  EXPECT_EQ(AxisLabels(Chart(TwoParts(), 400, 300)), (std::vector<std::string>{"0", "5", "10", "15", "20"}));

  // Ticks every 10 of 0 … 92: the makespan's label wins over the tick of 90 it would touch.
  TScheduleRun run = TwoParts();
  run.Lines[1].back().finish = run.Makespan = 92;
  const std::vector<std::string> labels = AxisLabels(Chart(run, 600, 300));
  EXPECT_EQ(labels.back(), "92");
  EXPECT_EQ(labels[labels.size() - 2], "80");
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "90"), 0);
}

TEST(ReadableChart, GivesEachBarItsPartsLabelInTheColourThatStandsOutAndNoneWhereItDoesNotFit) {
  TScheduleRun run = TwoParts();
  run.Jobs.push_back({"3", {1, 1}});
  run.Lines[0].push_back({2, 13, 14});
  run.Lines[1].push_back({2, 20, 21});
  run.Makespan = 2000;  // the third part's bars are under a pixel wide
  run.Lines[1].back() = {2, 1999, 2000};
  const TReadableChart chart = Chart(run);
  const std::vector<TChartShape> texts = Texts(chart);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const TChartShape& t) { return t.Text == "3"; }), 1)
      << "only the legend names part 3";
  EXPECT_TRUE(FindText(Chart(TwoParts()), "1") != nullptr);
  for (bool highContrast : {false, true}) ExpectReadableChartProperties(Chart(TwoParts(), 858, 457, 1, highContrast));
}

TEST(ReadableChart, NamesFortyPartsInTheLegendAndCountsTheRest) {
  TScheduleRun run = GeneratedRun(2, 45, 7);
  run.Jobs[3].Placement = TJobPlacement::NoMachine2Time;
  const TReadableChart chart = Chart(run, 1920, 1080);
  EXPECT_TRUE(FindText(chart, "and 5 more") != nullptr);
  EXPECT_TRUE(FindText(chart, "4 (left out)") != nullptr);
  EXPECT_TRUE(FindText(chart, "40") != nullptr);
  ExpectReadableChartProperties(chart);
  // On a small picture the legend gives up entries to keep the rows, and counts them.
  const TReadableChart small = Chart(run, 500, 200);
  const std::vector<TChartShape> texts = Texts(small);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const TChartShape& t) { return t.Text.rfind("and ", 0) == 0 && t.Text != "and 5 more"; }));
  ExpectReadableChartProperties(small);
}

TEST(ReadableChart, CaptionsTheOrderAndTheMakespanAndEndsATooLongOrderInAnEllipsis) {
  EXPECT_TRUE(FindText(Chart(TwoParts()), "Order: 1–2") != nullptr);
  EXPECT_TRUE(FindText(Chart(TwoParts()), "Makespan: 20") != nullptr);
  const TReadableChart chart = Chart(GeneratedRun(3, 200, 3), 600, 400);
  const std::vector<TChartShape> texts = Texts(chart);
  const auto order = std::find_if(texts.begin(), texts.end(),
                                  [](const TChartShape& t) { return t.Text.rfind("Order: 1–2–3", 0) == 0; });
  ASSERT_NE(order, texts.end());
  EXPECT_EQ(order->Text.substr(order->Text.size() - std::string("–…").size()), "–…");
}

TEST(ReadableChart, ShowsIdleTimeHatchedWithItsLengthWhereItFits) {
  const TReadableChart chart = Chart(TwoParts());
  // Machine 2 waits 5 for part 1; machine 1 is idle from 13 to the makespan 20.
  const auto hatches = std::count_if(chart.Shapes.begin(), chart.Shapes.end(),
                                     [](const TChartShape& s) { return s.Kind == TChartShapeKind::Hatch; });
  EXPECT_EQ(hatches, 2);
  EXPECT_TRUE(FindText(chart, "7") != nullptr);
}

using TEdges = std::array<int, 4>;  // left, top, right, bottom

TEdges EdgesOf(const TRect& box) { return {box.Left, box.Top, box.Right, box.Bottom}; }

// The bars, by what they stand for.
std::vector<std::pair<std::string, TEdges>> Bars(const TReadableChart& chart) {
  std::vector<std::pair<std::string, TEdges>> bars;
  for (const TChartShape& shape : chart.Shapes) {
    if (!shape.Title.empty()) bars.emplace_back(shape.Title, EdgesOf(shape.Box));
  }
  return bars;
}

// Two charts one under the other at one scale: the shorter run laid out at the longer one's
// extent draws every bar they share where the longer draws it, and its axis ends at its own
// makespan; an extent at or below the makespan changes nothing.
TEST(ReadableChart, ATimeExtentLaysAShorterRunOutAtTheLongerOnesScale) {
  const TScheduleRun shorter = TwoParts();
  TScheduleRun longer = shorter;
  longer.Lines[1].back().finish = longer.Makespan = 40;
  const auto laidOut = [](const TScheduleRun& run, int64_t extent) {
    return LayOutReadableChart(run, TestWording(), 858, 457, 1, false, ReadableGlyphFace(1), extent);
  };
  const std::vector<std::pair<std::string, TEdges>> shared = Bars(laidOut(shorter, 40));
  const std::vector<std::pair<std::string, TEdges>> wide = Bars(laidOut(longer, 0));
  ASSERT_EQ(shared.size(), 4u);
  ASSERT_EQ(wide.size(), 4u);
  for (std::size_t bar = 0; bar < 3; ++bar) EXPECT_EQ(shared[bar], wide[bar]) << shared[bar].first;
  // Machine 2's last bar ends at 20 of 40: half way across the plot.
  const int plotLeft = wide[0].second[0];
  EXPECT_NEAR(shared[3].second[2] - plotLeft, (wide[3].second[2] - plotLeft) / 2, 1);
  EXPECT_EQ(AxisLabels(laidOut(shorter, 40)).back(), "20");
  ExpectReadableChartProperties(laidOut(shorter, 40));

  const auto same = [](const TReadableChart& a, const TReadableChart& b) {
    return a.Shapes.size() == b.Shapes.size() &&
           std::equal(
               a.Shapes.begin(), a.Shapes.end(), b.Shapes.begin(), [](const TChartShape& x, const TChartShape& y) {
                 return x.Kind == y.Kind && EdgesOf(x.Box) == EdgesOf(y.Box) && x.Color == y.Color && x.Text == y.Text;
               });
  };
  EXPECT_TRUE(same(laidOut(longer, 0), laidOut(longer, 40)));
  EXPECT_TRUE(same(laidOut(longer, 0), laidOut(longer, 20)));
}

struct GeneratedCase {
  int machines, jobs, width, height, scale;
  bool highContrast;
};

class GeneratedRuns : public testing::TestWithParam<GeneratedCase> {};

TEST_P(GeneratedRuns, KeepEveryTextInsideApartAndReadable) {
  const GeneratedCase& c = GetParam();
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectReadableChartProperties(
        Chart(GeneratedRun(c.machines, c.jobs, seed), c.width, c.height, c.scale, c.highContrast));
  }
}

INSTANTIATE_TEST_SUITE_P(
    OneToTwentyMachines, GeneratedRuns,
    testing::Values(GeneratedCase{1, 1, 858, 457, 1, false}, GeneratedCase{1, 9, 858, 457, 1, true},
                    GeneratedCase{2, 9, 858, 457, 2, false}, GeneratedCase{3, 12, 1280, 720, 1, false},
                    GeneratedCase{5, 30, 858, 457, 1, true}, GeneratedCase{8, 50, 400, 300, 1, false},
                    GeneratedCase{20, 20, 858, 457, 1, false}, GeneratedCase{20, 500, 3840, 2160, 1, false},
                    GeneratedCase{20, 500, 858, 457, 3, true}, GeneratedCase{7, 40, 120, 90, 1, false},
                    GeneratedCase{2, 5, 30, 15, 1, false}, GeneratedCase{4, 10, 1716, 914, 4, false}),
    [](const testing::TestParamInfo<GeneratedCase>& info) {
      const GeneratedCase& c = info.param;
      return std::to_string(c.machines) + "x" + std::to_string(c.jobs) + "At" + std::to_string(c.width) + "x" +
             std::to_string(c.height) + "Scale" + std::to_string(c.scale) + (c.highContrast ? "HighContrast" : "");
    });

}  // namespace
