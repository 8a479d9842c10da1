// Branch and bound: the enumeration's optimum where every order can be tried, a proof at the
// root where the optimum is the lower bound, and a lower bound with the best when its count of
// nodes or its callback stops it.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RandomTables.h"
#include "flowshop/BranchAndBound.h"
#include "flowshop/Enumeration.h"
#include "flowshop/Neh.h"
#include "flowshop/PermutationSchedule.h"

namespace {

TJobOrder InIndexOrder(int jobs) {
  TJobOrder order;
  for (int job = 0; job < jobs; ++job) order.push_back(job);
  return order;
}

// From NEH's order and from the jobs in index order, far from the best; short times give many
// ties.
TEST(BranchAndBound, ProvesTheOptimumThatEnumerationFinds) {
  struct TShape {
    int jobs;
    int machines;
    int64_t longest;
  };
  std::mt19937 random(3301);
  for (const TShape shape : {TShape{8, 3, 99}, TShape{9, 4, 99}, TShape{10, 5, 99}, TShape{10, 3, 5}}) {
    const TProcessingTimes times = RandomTimes(shape.jobs, shape.machines, 1, shape.longest, random);
    const int64_t optimum = EnumerateOrders(times).Makespan;
    for (const TJobOrder& initial : {NehOrder(times).Order, InIndexOrder(shape.jobs)}) {
      SCOPED_TRACE(testing::Message() << shape.jobs << " x " << shape.machines);
      const TBranchResult result = BranchAndBound(times, initial);
      EXPECT_TRUE(result.Proved);
      EXPECT_EQ(result.Makespan, optimum);
      EXPECT_EQ(result.LowerBound, optimum);
      EXPECT_EQ(MakespanOf(times, result.Order), optimum);
    }
  }
}

// Machine 2 has the most work, 21: job 0 first lets it start at 1, job 1 last leaves 1 after
// it, so 1 + 21 + 1 = 23 is both the bound and the makespan of 0, 2, 3, 1. From an order that
// starts with job 1 (24), the search finds 23 and proves it.
TEST(BranchAndBound, ProvesAnOptimumThatReachesTheLowerBound) {
  const TProcessingTimes times = {{1, 5, 2}, {2, 6, 1}, {3, 4, 3}, {2, 6, 2}};
  ASSERT_EQ(MachineLowerBound(times), 23);
  const TBranchResult result = BranchAndBound(times, {1, 0, 2, 3});
  EXPECT_TRUE(result.Proved);
  EXPECT_EQ(result.Makespan, 23);
  EXPECT_EQ(result.LowerBound, 23);
  EXPECT_EQ(MakespanOf(times, result.Order), 23);
  // Given it, the root's bound proves it at once.
  EXPECT_EQ(BranchAndBound(times, result.Order).Nodes, 1);
}

// Stopped, it gives the best it has and a lower bound from the root's bound up to the optimum.
void ExpectABoundUpToTheOptimum(const TProcessingTimes& times, const TJobOrder& initial, const TBranchResult& result,
                                int64_t optimum) {
  EXPECT_FALSE(result.Proved);
  EXPECT_LE(MachineLowerBound(times), result.LowerBound);
  EXPECT_LE(result.LowerBound, optimum);
  EXPECT_LE(optimum, result.Makespan);
  EXPECT_LE(result.Makespan, MakespanOf(times, initial));
  EXPECT_EQ(MakespanOf(times, result.Order), result.Makespan);
}

TEST(BranchAndBound, StoppedByItsCountOfNodesGivesALowerBound) {
  std::mt19937 random(3302);
  const TProcessingTimes times = RandomTimes(10, 4, 1, 99, random);
  TBranchOptions options;
  options.Nodes = 100;
  const TBranchResult result = BranchAndBound(times, InIndexOrder(10), options);
  ExpectABoundUpToTheOptimum(times, InIndexOrder(10), result, EnumerateOrders(times).Makespan);
  EXPECT_FALSE(result.Stopped);
  EXPECT_GE(result.Nodes, 100);
  EXPECT_LT(result.Nodes, 100 + 10);  // the last node's children at most beyond
}

// 16 jobs, far more nodes than the callback's interval; every bound is at most the optimum,
// and so at most the best found.
TEST(BranchAndBound, StoppedByItsCallbackGivesALowerBound) {
  std::mt19937 random(3303);
  const TProcessingTimes times = RandomTimes(16, 6, 1, 99, random);
  int calls = 0;
  TBranchOptions options;
  options.Progress = [&](const TBranchProgress& progress) {
    EXPECT_GE(progress.Nodes, BranchProgressNodes);
    EXPECT_LE(progress.BestMakespan, MakespanOf(times, InIndexOrder(16)));
    return ++calls < 1;
  };
  const TBranchResult result = BranchAndBound(times, InIndexOrder(16), options);
  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(calls, 1);
  ExpectABoundUpToTheOptimum(times, InIndexOrder(16), result, result.Makespan);
}

}  // namespace
