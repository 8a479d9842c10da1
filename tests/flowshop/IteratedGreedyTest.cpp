// The iterated greedy search: reproducible by its seed, never worse than where it starts,
// within its effort, stopped by its callback with the best it had, and at the optimum of small
// tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "RandomTables.h"
#include "flowshop/Enumeration.h"
#include "flowshop/IteratedGreedy.h"
#include "flowshop/Neh.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/TaillardInstances.h"

namespace {

struct TShape {
  int jobs;
  int machines;
};

std::vector<TProcessingTimes> GeneratedTables(const std::vector<TShape>& shapes, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<TProcessingTimes> tables;
  for (const TShape shape : shapes) tables.push_back(RandomTimes(shape.jobs, shape.machines, 1, 99, random));
  return tables;
}

bool IsOrderOfAllJobs(TJobOrder order, int jobs) {
  std::sort(order.begin(), order.end());
  TJobOrder all(jobs);
  std::iota(all.begin(), all.end(), 0);
  return order == all;
}

TEST(IteratedGreedy, SameSeedGivesTheSameOrderAndNeverWorseThanNeh) {
  for (const TProcessingTimes& times : GeneratedTables({{12, 4}, {20, 5}, {30, 10}, {3, 2}, {1, 3}}, 3201)) {
    SCOPED_TRACE(testing::Message() << JobCountOf(times) << " x " << MachineCountOf(times));
    const TJobOrder neh = NehOrder(times).Order;
    TSearchOptions options;
    options.Seed = 7;
    options.Effort = 3000;
    const TSearchResult first = IteratedGreedy(times, neh, options);
    const TSearchResult second = IteratedGreedy(times, neh, options);
    EXPECT_EQ(first.Order, second.Order);
    EXPECT_EQ(first.Iterations, second.Iterations);
    EXPECT_TRUE(IsOrderOfAllJobs(first.Order, JobCountOf(times)));
    EXPECT_EQ(first.Makespan, MakespanOf(times, first.Order));
    EXPECT_LE(first.Makespan, MakespanOf(times, neh));
    EXPECT_EQ(first.Insertions, options.Effort);
    EXPECT_FALSE(first.Stopped);
  }
}

// The orders of two seeds on Taillard's ta007, as the search gave them when it was written:
// its generator, unlike the standard library's distributions, gives the same table everywhere,
// so these hold on every system the tests run on.
TEST(IteratedGreedy, GivesTheOrderOfItsSeedOnEverySystem) {
  const TTaillardInstance& ta007 = TaillardTwentyByFive()[6];
  const TProcessingTimes times = TaillardTimes(ta007.Jobs, ta007.Machines, ta007.TimeSeed);
  struct TCase {
    uint64_t seed;
    int64_t makespan;
    TJobOrder order;
  };
  const TCase cases[] = {
      {1, 1251, {4, 15, 13, 1, 10, 11, 18, 0, 19, 12, 7, 5, 14, 16, 8, 6, 3, 2, 17, 9}},
      {3, 1239, {9, 12, 0, 19, 1, 2, 10, 3, 16, 8, 4, 7, 5, 15, 14, 6, 18, 11, 13, 17}},
  };
  for (const TCase& test : cases) {
    TSearchOptions options;
    options.Seed = test.seed;
    options.Effort = 20000;
    const TSearchResult result = IteratedGreedy(times, NehOrder(times).Order, options);
    EXPECT_EQ(result.Makespan, test.makespan) << "seed " << test.seed;
    EXPECT_EQ(result.Order, test.order) << "seed " << test.seed;
  }
}

// Tables of 8 to 10 jobs, whose every order the enumeration tries.
TEST(IteratedGreedy, FindsTheOptimumOfSmallTables) {
  for (const TProcessingTimes& times : GeneratedTables({{8, 3}, {9, 4}, {10, 5}, {10, 3}}, 3202)) {
    TSearchOptions options;
    options.Effort = 20000;
    EXPECT_EQ(IteratedGreedy(times, NehOrder(times).Order, options).Makespan, EnumerateOrders(times).Makespan)
        << JobCountOf(times) << " x " << MachineCountOf(times);
  }
}

// The callback sees the best so far every SearchProgressInsertions insertions; stopped at its
// third call, the search gives the best it had then.
TEST(IteratedGreedy, StoppedByItsCallbackGivesTheBestSoFar) {
  const TProcessingTimes times = GeneratedTables({{40, 8}}, 3203).front();
  const TJobOrder neh = NehOrder(times).Order;
  std::vector<long long> insertions;
  TJobOrder lastSeen;
  TSearchOptions options;
  options.Progress = [&](const TSearchProgress& progress) {
    insertions.push_back(progress.Insertions);
    EXPECT_EQ(progress.BestMakespan, MakespanOf(times, progress.BestOrder));
    lastSeen = progress.BestOrder;
    return insertions.size() < 3;
  };
  const TSearchResult result = IteratedGreedy(times, neh, options);
  EXPECT_TRUE(result.Stopped);
  EXPECT_EQ(insertions, (std::vector<long long>{SearchProgressInsertions, 2 * SearchProgressInsertions,
                                                3 * SearchProgressInsertions}));
  EXPECT_EQ(result.Insertions, 3 * SearchProgressInsertions);
  EXPECT_EQ(result.Order, lastSeen);
  EXPECT_EQ(result.Makespan, MakespanOf(times, result.Order));
  EXPECT_LE(result.Makespan, MakespanOf(times, neh));
}

}  // namespace
