/*
 * Checks how a list of part numbers, counted from 1, is judged against an explained schedule.
 * FindOrderProblem names the first fault that keeps the list from being an order of the scheduled
 * parts, and CheckOrder simulates an order that passes. Each test loads processing times into the
 * fixture, runs ExplainTables and hands the explanation to these functions. A fault names the
 * number as it was given, while orders and scheduled operations come back counted from 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ExplainedRun.h"
#include "ScheduleFixture.h"
#include "analysis/OrderCheck.h"

namespace {

class OrderCheck : public ScheduleFixture {};

// Out-of-range numbers outrank a missing one: in {5, 4, 3, 6, 1} the fault names 6, not the absent
// 2. A list with no fault reports part 0.
TEST_F(OrderCheck, NamesWhatMakesAListNoOrderOfTheScheduledParts) {
  struct Case {
    std::vector<int> numbers;
    TOrderFault fault;
    int part;
  };
  // clang-format off
  const Case cases[] = {
      {{2, 4, 3, 5, 1}, TOrderFault::None,         0},
      {{1, 1, 2},       TOrderFault::Repeated,     1},
      {{7},             TOrderFault::NotScheduled, 7},
      {{1, 2, 3, 4, 0}, TOrderFault::NotScheduled, 0},
      {{2, 4, 3, 5},    TOrderFault::Missing,      1},
      {{5, 4, 3, 6, 1}, TOrderFault::NotScheduled, 6},  // before the missing part 2
  };
  // clang-format on
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  const auto [run, explanation] = ExplainTables();
  for (const Case& wrong : cases) {
    const TOrderProblem problem = FindOrderProblem(explanation, wrong.numbers);
    EXPECT_EQ(problem.fault, wrong.fault) << testing::PrintToString(wrong.numbers);
    EXPECT_EQ(problem.part, wrong.part) << testing::PrintToString(wrong.numbers);
  }
}

TEST_F(OrderCheck, RefusesAPartTheScheduleLeavesOut) {
  // Part 1 has a second time of 0 and is left out of the schedule, so the number 1 is refused even
  // though it is within range.
  Load({{3, 0}, {2, 4}, {5, 1}});
  const auto [run, explanation] = ExplainTables();
  const TOrderProblem problem = FindOrderProblem(explanation, {1, 2, 3});
  EXPECT_EQ(problem.fault, TOrderFault::NotScheduled);
  EXPECT_EQ(problem.part, 1);
}

TEST_F(OrderCheck, SchedulesTheGivenOrderAsAPermutation) {
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  const auto [run, explanation] = ExplainTables();
  const TOrderCheck check = CheckOrder(explanation, {1, 2, 3, 4, 5});
  EXPECT_EQ(check.order, (std::vector<int>{0, 1, 2, 3, 4}));
  std::vector<std::vector<int64_t>> machine2;
  for (const TTimedOperation& operation : check.schedule.lines[1]) {
    machine2.push_back({operation.part + 1, operation.start, operation.finish});
  }
  // Trace for 1-2-3-4-5: each part starts on machine 2 at the later of its machine 1 finish and
  // the previous machine 2 finish. So part 3 starts at 14 and part 5 at 25, which gives 28 against
  // the best 26. Only 2-4-3-5-1 is marked best.
  EXPECT_EQ(machine2,
            (std::vector<std::vector<int64_t>>{{1, 5, 7}, {2, 8, 14}, {3, 14, 18}, {4, 18, 25}, {5, 25, 28}}));
  EXPECT_EQ(check.schedule.length, 28);
  EXPECT_EQ(check.schedule.lines[0].back().finish, 24);
  EXPECT_EQ(check.schedule.idle[0].total, 4);
  EXPECT_EQ(check.schedule.idle[1].total, 6);  // 0–5 and 7–8
  EXPECT_EQ(check.schedule.waiting[0].time, 0);
  EXPECT_EQ(check.schedule.waiting[2].time, 2);  // part 3: 12 on machine 1, 14 on machine 2
  EXPECT_FALSE(check.best);

  EXPECT_TRUE(CheckOrder(explanation, {2, 4, 3, 5, 1}).best);
}

}  // namespace
