#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "FlowShopComparisons.h"
#include "RandomTables.h"
#include "flowshop/PermutationSchedule.h"

namespace {

using TTimes = std::vector<std::vector<int64_t>>;
using TPeriods = std::vector<TIdlePeriod>;

// Machines M1 M2 M3:
//   job 0: 3 1 4
//   job 1: 1 4 1
//   job 2: 2 2 2
// In the order 1, 2, 0:
//   job 1: M1 0–1, M2 1–5, M3 5–6
//   job 2: M1 1–3, M2 5–7 (waits 2 for M2), M3 7–9
//   job 0: M1 3–6, M2 7–8 (waits 1), M3 9–13 (waits 1)
TEST(PermutationSchedule, StartsEachOperationWhenBothTheJobAndTheMachineAreFree) {
  const TProcessingTimes times = {{3, 1, 4}, {1, 4, 1}, {2, 2, 2}};
  const TFlowSchedule schedule = ScheduleInOrder(times, {1, 2, 0});
  EXPECT_EQ(schedule.Order, (TJobOrder{1, 2, 0}));
  EXPECT_EQ(schedule.Start, (TTimes{{0, 1, 5}, {1, 5, 7}, {3, 7, 9}}));
  EXPECT_EQ(schedule.Finish, (TTimes{{1, 5, 6}, {3, 7, 9}, {6, 8, 13}}));
  EXPECT_EQ(schedule.Makespan, 13);
  EXPECT_EQ(MakespanOf(times, {1, 2, 0}), 13);
  EXPECT_EQ(schedule.Waiting, (TTimes{{0, 0}, {2, 0}, {1, 1}}));
  // M1 is free from its last finish, M2 before its first start too, M3 also between jobs 1 and 2.
  ASSERT_EQ(schedule.Idle.size(), 3u);
  EXPECT_EQ(schedule.Idle[0], (TPeriods{{6, 13}}));
  EXPECT_EQ(schedule.Idle[1], (TPeriods{{0, 1}, {8, 13}}));
  EXPECT_EQ(schedule.Idle[2], (TPeriods{{0, 5}, {6, 7}}));
  EXPECT_EQ(schedule.IdleTotal, (std::vector<int64_t>{7, 6, 6}));
}

// Job 0 passes M1 at once and job 1 M2: operations of no length open no gap and split none.
TEST(PermutationSchedule, OperationsOfNoLengthLeaveNoIdlePeriodOfNoLength) {
  const TFlowSchedule schedule = ScheduleInOrder({{0, 3}, {2, 0}}, {0, 1});
  EXPECT_EQ(schedule.Start, (TTimes{{0, 0}, {0, 3}}));
  EXPECT_EQ(schedule.Finish, (TTimes{{0, 3}, {2, 3}}));
  EXPECT_EQ(schedule.Makespan, 3);
  EXPECT_EQ(schedule.Idle[0], (TPeriods{{2, 3}}));
  EXPECT_EQ(schedule.Idle[1], TPeriods{});
  EXPECT_EQ(schedule.IdleTotal, (std::vector<int64_t>{1, 0}));
  EXPECT_EQ(schedule.Waiting, (TTimes{{0}, {1}}));
}

// The same table: M1 has nothing before it and at least 2 + 2 (job 2) after it, 0 + 6 + 4 = 10;
// M2 1 + 7 + 1 = 9; M3 at least 3 + 1 (job 0) or 2 + 2 (job 2) before it, 4 + 7 + 0 = 11.
TEST(PermutationSchedule, LowerBoundIsTheBestOfEachMachinesBound) {
  EXPECT_EQ(MachineLowerBound({{3, 1, 4}, {1, 4, 1}, {2, 2, 2}}), 11);
  EXPECT_EQ(MachineLowerBound({{5, 7}}), 12);  // one job: its total
}

TEST(PermutationSchedule, FiguresAgreeWithEachOtherOnGeneratedTables) {
  std::mt19937 random(7031);
  for (int round = 0; round < 100; ++round) {
    const int jobs = 1 + round % 9;
    const int machines = 2 + round % 6;
    const TProcessingTimes times = RandomTimes(jobs, machines, 0, round % 2 ? 3 : 50, random);
    TJobOrder order(jobs);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    const TFlowSchedule schedule = ScheduleInOrder(times, order);
    SCOPED_TRACE(round);
    EXPECT_EQ(schedule.Makespan, MakespanOf(times, order));
    EXPECT_LE(MachineLowerBound(times), schedule.Makespan);
    for (int machine = 0; machine < machines; ++machine) {
      int64_t load = 0;
      for (const std::vector<int64_t>& job : times) load += job[machine];
      EXPECT_EQ(schedule.IdleTotal[machine] + load, schedule.Makespan);
      for (const TIdlePeriod& period : schedule.Idle[machine]) EXPECT_LT(period.Start, period.Finish);
    }
  }
}

// Some jobs placed in a random order: the bound of the rest is never above the makespan of any
// order that begins so, and with nothing placed it is the bound of the whole table.
TEST(PermutationSchedule, BoundOfPlacedJobsHoldsForEveryOrderThatBeginsWithThem) {
  std::mt19937 random(5120);
  for (int round = 0; round < 100; ++round) {
    const int jobs = 2 + round % 8;
    const int machines = 2 + round % 5;
    const TProcessingTimes times = RandomTimes(jobs, machines, 0, round % 2 ? 3 : 50, random);
    TJobOrder order(jobs);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    const int placed = round % jobs;  // at least one job left
    const TJobOrder prefix(order.begin(), order.begin() + placed);
    std::vector<int> rest(order.begin() + placed, order.end());
    std::vector<int64_t> free(machines, 0);
    for (const int job : prefix) {
      int64_t ready = 0;
      for (int k = 0; k < machines; ++k) ready = free[k] = std::max(ready, free[k]) + times[job][k];
    }
    const int64_t bound = MachineLowerBound(times, free, rest);
    SCOPED_TRACE(round);
    if (placed == 0) {
      EXPECT_EQ(bound, MachineLowerBound(times));
    }
    for (int completion = 0; completion < 5; ++completion) {
      std::shuffle(rest.begin(), rest.end(), random);
      TJobOrder whole = prefix;
      whole.insert(whole.end(), rest.begin(), rest.end());
      EXPECT_LE(bound, MakespanOf(times, whole));
    }
  }
}

}  // namespace
