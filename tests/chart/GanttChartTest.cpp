/*
 * Compares the full sequence of canvas calls, as trace lines, that drawing the chart makes for a
 * given schedule and image size. The expected values follow from a plot area of width − 40 by
 * height − 20, a time scale of that width over Makespan, and a row height of that height over
 * RowCount, with each position truncated toward zero. The cases cover a normal schedule,
 * single-precision rounding, an image too small for its margins, an empty schedule and a
 * zero-length operation.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <vector>

#include "ChartFixture.h"

namespace {

using Calls = std::vector<std::string>;

class GanttChart : public ChartFixture {};

// Part 1: 5 on machine 1, 10 on machine 2; part 2: 8 and 5. Makespan 20, two rows.
TEST_F(GanttChart, TwoPartScheduleCallByCall) {
  // A width of 818 over Makespan 20 gives sx = 40.9, so finish 5 lands on 25 + 204 = 229, 13 on
  // 556, 15 on 638 and 20 on 843. sy is 437 / 2 = 218.5, so the upper baseline is at 218 and a
  // bar's top 437 − 109.25 truncates to 327. A time of 0 gets no label, and every other is drawn 6
  // pixels left of its x and 2 below its bar's base.
  Build({{5, 10}, {8, 5}});
  // clang-format off
  EXPECT_EQ(Draw(858, 457), (Calls{
                                "fill 0 0 858 457",
                                "move 25 10",
                                "line 25 437",
                                "line 843 437",
                                "move 25 218",
                                "line 843 218",
                                "move 25 0",
                                "text 5 427 1",
                                "text 125 375 1",
                                "text 223 439 5",
                                "move 25 437",
                                "line 25 327",
                                "line 229 327",
                                "line 229 437",
                                "text 390 375 2",
                                "text 223 439 5",
                                "text 550 439 13",
                                "move 229 437",
                                "line 229 327",
                                "line 556 327",
                                "line 556 437",
                                "text 5 209 2",
                                "text 431 157 1",
                                "text 223 221 5",
                                "text 632 221 15",
                                "move 229 219",
                                "line 229 109",
                                "line 638 109",
                                "line 638 219",
                                "text 738 157 2",
                                "text 632 221 15",
                                "text 837 221 20",
                                "move 638 219",
                                "line 638 109",
                                "line 843 109",
                                "line 843 219",
                            }));
  // clang-format on
}

// 818 / 30 rounds to 27.266666412353516 in single precision, just below the true quotient:
// finishes 15 and 30 land on 408 and 817, not 409 and 818.
TEST_F(GanttChart, SinglePrecisionScaleDecidesPixels) {
  // The first bar ends at 25 + 408 = 433 and the second at 842, a pixel short of the axis's end at
  // 843.
  Build({{15, 15}});
  // The expected calls rely on a makespan of 30, so the test stops if Build gives another.
  ASSERT_EQ(Makespan, 30);
  // clang-format off
  EXPECT_EQ(Draw(858, 457), (Calls{
                                "fill 0 0 858 457",
                                "move 25 10",
                                "line 25 437",
                                "line 843 437",
                                "move 25 218",
                                "line 843 218",
                                "move 25 0",
                                "text 5 427 1",
                                "text 227 375 1",
                                "text 427 439 15",
                                "move 25 437",
                                "line 25 327",
                                "line 433 327",
                                "line 433 437",
                                "text 5 209 2",
                                "text 635 157 1",
                                "text 427 221 15",
                                "text 836 221 30",
                                "move 433 219",
                                "line 433 109",
                                "line 842 109",
                                "line 842 219",
                            }));
  // clang-format on
}

// W = -10, H = -5: sx = -0.5 and sy = -2.5, and every truncation goes toward zero.
TEST_F(GanttChart, ImageSmallerThanTheMarginsDrawsMirroredWithNegativeScales) {
  // Finishes 5, 13, 15 and 20 scale to −2.5, −6.5, −7.5 and −10, which truncate to −2, −6, −7 and
  // −10. The bars' x therefore run 23, 19, 18 and 15 leftward from 25, and the upper baseline −5 +
  // 2.5 = −2.5 becomes −2.
  Build({{5, 10}, {8, 5}});
  // clang-format off
  EXPECT_EQ(Draw(30, 15), (Calls{
                              "fill 0 0 30 15",
                              "move 25 10",
                              "line 25 -5",
                              "line 15 -5",
                              "move 25 -2",
                              "line 15 -2",
                              "move 25 0",
                              "text 5 -15 1",
                              "text 22 -11 1",
                              "text 17 -3 5",
                              "move 25 -5",
                              "line 25 -3",
                              "line 23 -3",
                              "line 23 -5",
                              "text 19 -11 2",
                              "text 17 -3 5",
                              "text 13 -3 13",
                              "move 23 -5",
                              "line 23 -3",
                              "line 19 -3",
                              "line 19 -5",
                              "text 5 -13 2",
                              "text 19 -9 1",
                              "text 17 -1 5",
                              "text 12 -1 15",
                              "move 23 -3",
                              "line 23 -1",
                              "line 18 -1",
                              "line 18 -3",
                              "text 15 -9 2",
                              "text 12 -1 15",
                              "text 9 -1 20",
                              "move 18 -3",
                              "line 18 -1",
                              "line 15 -1",
                              "line 15 -3",
                          }));
  // clang-format on
}

// The frame a failed read leaves (RowCount 1) and an empty schedule (RowCount 0) look alike,
// and neither divides by zero.
TEST_F(GanttChart, EmptyScheduleDrawsTheOneRowFrame) {
  // RowCount 1 and 0 must give the same calls: the fill, the axis, the bottom baseline and the
  // move to 25, 0, with no row labels or bars.
  for (int32_t rowCount : {1, 0}) {
    RowCount = rowCount;
    Makespan = 1;
    // Floating-point flags are cleared first, so any flag set afterwards comes from this Draw.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(Draw(858, 457), (Calls{"fill 0 0 858 457", "move 25 10", "line 25 437", "line 843 437", "move 25 0"}))
        << "RowCount " << rowCount;
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW)) << "RowCount " << rowCount;
  }
}

// A lone operation on line 2 takes the bottom row under its own number; starting where it
// finishes, its bar is a single vertical line and both time labels fall on one point.
TEST_F(GanttChart, ZeroLengthOperationOnTheOnlyLineInUse) {
  // Line index 1 is machine 2, and part 3 runs from 5 to 5.
  SetLine(1, {{3, 5, 5}});
  RowCount = 1;
  // Makespan 10 gives sx = 81.8, so time 5 lands on 25 + 409 = 434. With one row sy is 437, and
  // the bar's top 437 − 218.5 truncates to 218.
  Makespan = 10;
  // clang-format off
  EXPECT_EQ(Draw(858, 457), (Calls{
                                "fill 0 0 858 457",
                                "move 25 10",
                                "line 25 437",
                                "line 843 437",
                                "move 25 0",
                                "text 5 427 2",
                                "text 432 320 3",
                                "text 428 439 5",
                                "text 428 439 5",
                                "move 434 437",
                                "line 434 218",
                                "line 434 218",
                                "line 434 437",
                            }));
  // clang-format on
}

}  // namespace
