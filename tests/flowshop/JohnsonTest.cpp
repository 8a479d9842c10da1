#include <gtest/gtest.h>

#include <vector>

#include "FlowShopComparisons.h"
#include "flowshop/Johnson.h"
#include "flowshop/JohnsonPriority.h"

namespace {

using TSteps = std::vector<TJohnsonStep>;

TEST(JohnsonPriority, RanksFrontBeforeBackEachByItsOwnTimeThenByIndex) {
  EXPECT_EQ(JohnsonSideOf(3, 3), TJohnsonSide::Front);
  EXPECT_EQ(JohnsonSideOf(4, 3), TJohnsonSide::Back);
  const TJohnsonJob front{TJohnsonSide::Front, 9, 9, 5};
  const TJohnsonJob back{TJohnsonSide::Back, 2, 1, 0};
  EXPECT_TRUE(JohnsonComesFirst(front, back));
  EXPECT_FALSE(JohnsonComesFirst(back, front));
  EXPECT_TRUE(JohnsonComesFirst({TJohnsonSide::Front, 2, 9, 4}, {TJohnsonSide::Front, 3, 3, 1}));  // first times
  EXPECT_TRUE(JohnsonComesFirst({TJohnsonSide::Back, 9, 4, 4}, {TJohnsonSide::Back, 9, 3, 1}));    // second times
  EXPECT_TRUE(JohnsonComesFirst({TJohnsonSide::Back, 8, 4, 1}, {TJohnsonSide::Back, 9, 4, 4}));    // index
  EXPECT_FALSE(JohnsonComesFirst({TJohnsonSide::Back, 8, 4, 1}, {TJohnsonSide::Back, 8, 4, 1}));
}

// Times (M1, M2): job 0 (3, 5), job 1 (4, 2), job 2 (3, 3), job 3 (6, 2), job 4 (2, 6).
// Front, by M1: job 4 (2), then jobs 0 and 2 (both 3, lower index first). Back, by M2
// descending: jobs 1 and 3 (both 2, lower index first). Order 4 0 2 1 3.
// By hand, the least remaining time each step:
//   1. 2 twice: job 4 on M1 and jobs 1 and 3 on M2. The front job is taken: job 4 first, place 0.
//   2. 2 on M2 of jobs 1 and 3: the higher index goes to the back first, job 3 at place 4.
//   3. 2 on M2 of job 1: place 3.
//   4. 3 on M1 of jobs 0 and 2 (job 2's M2 is 3 too): job 0 first, place 1.
//   5. job 2 at place 2.
TEST(Johnson, StepsPlaceTheLeastRemainingTimeAndGiveThePrioritysOrder) {
  const TJohnsonResult johnson = JohnsonOrder({{3, 5}, {4, 2}, {3, 3}, {6, 2}, {2, 6}});
  EXPECT_EQ(johnson.Order, (TJobOrder{4, 0, 2, 1, 3}));
  // clang-format off
  EXPECT_EQ(johnson.Steps, (TSteps{{4, 0, 2, true,  0},
                                   {3, 1, 2, false, 4},
                                   {1, 1, 2, false, 3},
                                   {0, 0, 3, true,  1},
                                   {2, 0, 3, true,  2}}));
  // clang-format on
}

// Job 3 (0, 0) is a front job of the least M1 time. Jobs 0 (4, 0) and 2 (3, 0) have nothing on M2:
// both at the back, tied on M2 time, so in table order.
//   1. 0 on M1 of job 3 and on M2 of jobs 0 and 2: job 3 first, place 0.
//   2. 0 on M2 of jobs 0 and 2: job 2 last, place 4.   3. job 0, place 3.
//   4. 1 on M1 of job 1, place 1.   5. 2 on M1 of job 4, place 2.
TEST(Johnson, JobsWithNoSecondTimeGoLastInTableOrder) {
  const TJohnsonResult johnson = JohnsonOrder({{4, 0}, {1, 2}, {3, 0}, {0, 0}, {2, 5}});
  EXPECT_EQ(johnson.Order, (TJobOrder{3, 1, 4, 0, 2}));
  // clang-format off
  EXPECT_EQ(johnson.Steps, (TSteps{{3, 0, 0, true,  0},
                                   {2, 1, 0, false, 4},
                                   {0, 1, 0, false, 3},
                                   {1, 0, 1, true,  1},
                                   {4, 0, 2, true,  2}}));
  // clang-format on
}

TEST(Johnson, OneJobIsPlacedInOneStep) {
  const TJohnsonResult johnson = JohnsonOrder({{5, 7}});
  EXPECT_EQ(johnson.Order, (TJobOrder{0}));
  EXPECT_EQ(johnson.Steps, (TSteps{{0, 0, 5, true, 0}}));
}

}  // namespace
