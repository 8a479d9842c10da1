#include <gtest/gtest.h>

#include "flowshop/Enumeration.h"
#include "flowshop/JohnsonThree.h"
#include "flowshop/PermutationSchedule.h"

namespace {

// M1 4 … 6 against M2 1 … 3: the first machine dominates.
// Virtual times: job 0 (7, 6), job 1 (9, 4), job 2 (5, 7): job 2 in front, then 0 and 1 by
// second time. Order 2 0 1: job 2 M3 5–11, job 0 M3 11–15, job 1 M2 15–18, M3 18–19.
TEST(JohnsonThree, IsOptimalWhereTheFirstMachineDominates) {
  const TProcessingTimes times = {{5, 2, 4}, {6, 3, 1}, {4, 1, 6}};
  const TJohnsonThree three = JohnsonThreeMachines(times);
  EXPECT_EQ(three.MinFirst, 4);
  EXPECT_EQ(three.MaxSecond, 3);
  EXPECT_EQ(three.MinThird, 1);
  EXPECT_TRUE(three.FirstDominates);
  EXPECT_FALSE(three.ThirdDominates);
  EXPECT_TRUE(three.Holds());
  EXPECT_EQ(three.Virtual, (TTwoMachineTimes{{7, 6}, {9, 4}, {5, 7}}));
  EXPECT_EQ(three.Johnson.Order, (TJobOrder{2, 0, 1}));
  EXPECT_EQ(MakespanOf(times, three.Johnson.Order), 19);
  EXPECT_EQ(EnumerateOrders(times).Makespan, 19);
}

// M3 3 … 5 against M2 1 … 3: the third machine dominates, with M2's longest equal to M3's shortest.
// Virtual times: job 0 (5, 6), job 1 (4, 5), job 2 (3, 7): all in front, by first time.
// Order 2 1 0: M3 3–8, 8–12, 12–15 without a gap, 15 = the lower bound.
TEST(JohnsonThree, IsOptimalWhereTheThirdMachineDominates) {
  const TProcessingTimes times = {{2, 3, 3}, {3, 1, 4}, {1, 2, 5}};
  const TJohnsonThree three = JohnsonThreeMachines(times);
  EXPECT_FALSE(three.FirstDominates);
  EXPECT_TRUE(three.ThirdDominates);
  EXPECT_EQ(three.Johnson.Order, (TJobOrder{2, 1, 0}));
  EXPECT_EQ(MakespanOf(times, three.Johnson.Order), 15);
  EXPECT_EQ(EnumerateOrders(times).Makespan, 15);
}

// M2 up to 5 against M1 from 1 and M3 from 2: neither dominates.
// Virtual times: job 0 (6, 7), job 1 (5, 4), job 2 (6, 10): jobs 0 and 2 in front, tied at 6,
// job 1 at the back. Order 0 2 1 takes 19, while 0 1 2, 2 0 1 and 2 1 0 take 17.
TEST(JohnsonThree, NeedNotBeOptimalWhereNeitherDominates) {
  const TProcessingTimes times = {{1, 5, 2}, {4, 1, 3}, {2, 4, 6}};
  const TJohnsonThree three = JohnsonThreeMachines(times);
  EXPECT_EQ(three.MinFirst, 1);
  EXPECT_EQ(three.MaxSecond, 5);
  EXPECT_EQ(three.MinThird, 2);
  EXPECT_FALSE(three.Holds());
  EXPECT_EQ(three.Johnson.Order, (TJobOrder{0, 2, 1}));
  EXPECT_EQ(MakespanOf(times, three.Johnson.Order), 19);
  const TEnumeration every = EnumerateOrders(times);
  EXPECT_EQ(every.Makespan, 17);
  EXPECT_EQ(every.Count, 3);
  EXPECT_EQ(every.First, (std::vector<TJobOrder>{{0, 1, 2}, {2, 0, 1}, {2, 1, 0}}));
}

}  // namespace
