/*
 * Checks the recorded run and the explanation built from it, for the sample times and for a few
 * edge cases. ExplainTables runs the simulation, whose steps land in run.Steps, and returns the
 * explanation. The explanation holds the order, left-out parts, idle and waiting times, the lower
 * bound and the best orders found by trying every order. Parts are counted from 0 inside and
 * printed from 1 by the helpers here. A test that loads several tables calls
 * ResetTablesToProgramStart between the runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExplainedRun.h"
#include "ScheduleFixture.h"
#include "analysis/Explanation.h"

namespace {

class SampleExplanation : public ScheduleFixture {};

// A step in one line, parts numbered from 1: "time | machine 1 | machine 2 | time after | releases".
std::string ActionLine(const TMachineAction& action) {
  // Each kind prints its own word; the trailing empty string is reached only by a value outside
  // the three listed kinds.
  switch (action.kind) {
    case TMachineActionKind::Start:
      return "part " + std::to_string(action.part + 1) + " " + std::to_string(action.start) + "-" +
             std::to_string(action.finish) + " pass " + std::to_string(action.pass);
    case TMachineActionKind::Busy:
      return "busy";
    case TMachineActionKind::NothingWaiting:
      return "nothing";
  }
  return "";
}

// Joins the fields with " | ", shifting parts and machines to count from 1. Each release appends
// "machine M: part P > stage", so a step with no releases ends in a bare bar, as the last sample
// step does.
std::string StepLine(const TStep& step) {
  std::string line = std::to_string(step.time) + " | " + ActionLine(step.machines[0]) + " | " +
                     ActionLine(step.machines[1]) + " | " + std::to_string(step.timeAfter) + " |";
  for (const TRelease& release : step.released) {
    line += " machine " + std::to_string(release.machine + 1) + ": part " + std::to_string(release.part + 1) + " > " +
            std::to_string(release.stage);
  }
  return line;
}

// Reduces the idle periods to start and finish pairs so they compare as plain vectors.
std::vector<std::pair<int32_t, int32_t>> PeriodsOf(const TIdleTime& idle) {
  std::vector<std::pair<int32_t, int32_t>> periods;
  for (const TPeriod& period : idle.periods) periods.emplace_back(period.start, period.finish);
  return periods;
}

// data/lumivor.txt
const std::vector<std::pair<int32_t, int32_t>> SampleTimes = {{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}};

TEST_F(SampleExplanation, RecordsTheElevenStepsAsTheSimulationRunsThem) {
  Load(SampleTimes);
  const auto [run, explanation] = ExplainTables();
  std::vector<std::string> steps;
  for (const TStep& step : run.Steps) steps.push_back(StepLine(step));
  // Each step's time after is the next step's time: 0, 3, 6, 9, 10, 16, 19, 20, 23, 24 and 26. The
  // eleventh step finds nothing on either machine and releases nothing.
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "0 | part 2 0-3 pass 1 | nothing | 3 | machine 1: part 2 > 2",
                       "3 | part 4 3-6 pass 1 | part 2 3-9 pass 1 | 6 | machine 1: part 4 > 2",
                       "6 | part 3 6-10 pass 1 | busy | 9 | machine 2: part 2 > 4",
                       "9 | busy | part 4 9-16 pass 1 | 10 | machine 1: part 3 > 2",
                       "10 | part 5 10-19 pass 2 | busy | 16 | machine 2: part 4 > 4",
                       "16 | busy | part 3 16-20 pass 1 | 19 | machine 1: part 5 > 2",
                       "19 | part 1 19-24 pass 2 | busy | 20 | machine 2: part 3 > 4",
                       "20 | busy | part 5 20-23 pass 2 | 23 | machine 2: part 5 > 4",
                       "23 | busy | nothing | 24 | machine 1: part 1 > 2",
                       "24 | nothing | part 1 24-26 pass 2 | 26 | machine 2: part 1 > 4",
                       "26 | nothing | nothing | 26 |",
                   }));
  ExpectTableInvariants();
}

TEST_F(SampleExplanation, GivesTheOrderIdleAndWaitingTimes) {
  Load(SampleTimes);
  const auto [run, explanation] = ExplainTables();
  EXPECT_EQ(explanation.parts, (std::vector<int>{0, 1, 2, 3, 4}));
  // The order puts first the parts whose first time is no larger than their second, by rising
  // first time (parts 2 and 4 at 3, then part 3 at 4). Parts 5 and 1 follow, by falling second
  // time.
  EXPECT_EQ(explanation.order, (std::vector<int>{1, 3, 2, 4, 0}));
  EXPECT_TRUE(explanation.leftOut.empty());
  EXPECT_EQ(explanation.program.length, 26);
  // Machine 1 finishes part 1 at 24 and idles until the makespan of 26. Machine 2 waits 0–3 for
  // part 2 and 23–24 for part 1.
  EXPECT_EQ(PeriodsOf(explanation.program.idle[0]), (std::vector<std::pair<int32_t, int32_t>>{{24, 26}}));
  EXPECT_EQ(explanation.program.idle[0].total, 2);
  EXPECT_EQ(PeriodsOf(explanation.program.idle[1]), (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {23, 24}}));
  EXPECT_EQ(explanation.program.idle[1].total, 4);
  std::vector<std::pair<int, int32_t>> waiting;
  for (const TWaiting& part : explanation.program.waiting) waiting.emplace_back(part.part + 1, part.time);
  // Each wait is the machine 2 start minus the machine 1 finish, listed in schedule order. For
  // example, part 4 ends at 6 and starts at 9, and part 3 ends at 10 and starts at 16.
  EXPECT_EQ(waiting, (std::vector<std::pair<int, int32_t>>{{2, 0}, {4, 3}, {3, 6}, {5, 1}, {1, 0}}));
}

TEST_F(SampleExplanation, ProvesTheProgramsOrderOptimal) {
  Load(SampleTimes);
  const auto [run, explanation] = ExplainTables();
  // 26 is the sum of the first times, 24, plus the smallest second time, 2. The search tries all
  // 5! = 120 orders, and 8 of them reach 26.
  EXPECT_EQ(explanation.lowerBound, 26);
  ASSERT_TRUE(explanation.best.has_value());
  EXPECT_EQ(explanation.best->length, 26);
  EXPECT_EQ(explanation.best->tried, 120);
  EXPECT_EQ(explanation.best->count, 8);
  ASSERT_EQ(explanation.best->first.size(), 8u);
  EXPECT_NE(std::find(explanation.best->first.begin(), explanation.best->first.end(), explanation.order),
            explanation.best->first.end());
  EXPECT_TRUE(std::is_sorted(explanation.best->first.begin(), explanation.best->first.end()));
  EXPECT_TRUE(explanation.programOrderIsBest);
}

TEST_F(SampleExplanation, ListsTheFirstTenOfManyBestOrders) {
  Load({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});  // every order is as good
  const auto [run, explanation] = ExplainTables();
  ASSERT_TRUE(explanation.best.has_value());
  EXPECT_EQ(explanation.best->count, 120);
  ASSERT_EQ(explanation.best->first.size(), 10u);
  // The list keeps the first ten orders in ascending order. After 0-1-2-3-4 come the five others
  // that start 0-1, then 0-2-1-3-4, 0-2-1-4-3, 0-2-3-1-4 and, tenth, 0-2-3-4-1.
  EXPECT_EQ(explanation.best->first.front(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(explanation.best->first.back(), (std::vector<int>{0, 2, 3, 4, 1}));
}

TEST_F(SampleExplanation, NamesThePartsTheScheduleLeavesOut) {
  Load({{3, 0}, {2, 4}, {5, 1}});
  const auto [run, explanation] = ExplainTables();
  EXPECT_EQ(explanation.leftOut, (std::vector<int>{0}));
  EXPECT_EQ(explanation.order, (std::vector<int>{1, 2}));
  // For parts 2 and 3 alone, the first times 2 + 5 plus the smallest second time 1 give 8. The
  // order 2-3 reaches it, with machine 2 running 2–6 and 7–8.
  EXPECT_EQ(explanation.lowerBound, 8);  // over the scheduled parts alone
  EXPECT_EQ(explanation.best->length, 8);
}

TEST_F(SampleExplanation, ExplainsAScheduleWithoutParts) {
  for (const auto& times : {std::vector<std::pair<int32_t, int32_t>>{}, {{4, 0}, {7, 0}}}) {
    Load(times);
    const auto [run, explanation] = ExplainTables();
    // Both an empty table and parts whose second times are all 0 leave nothing scheduled, yet the
    // run still records one step.
    EXPECT_EQ(run.Steps.size(), 1u);
    EXPECT_EQ(explanation.leftOut.size(), times.size());
    EXPECT_TRUE(explanation.order.empty());
    EXPECT_EQ(explanation.program.length, 0);
    EXPECT_TRUE(explanation.program.idle[0].periods.empty());
    EXPECT_EQ(explanation.lowerBound, 0);
    EXPECT_FALSE(explanation.best.has_value());
    // Undoes this iteration's load before the next Load.
    ResetTablesToProgramStart();
  }
}

TEST_F(SampleExplanation, CountsZeroLengthOperationsAsScheduled) {
  // Unlike {3, 0}, which is left out, parts with both times 0 stay in the order, and both orders
  // of the two tie at length 0.
  Load({{0, 0}, {0, 0}});
  const auto [run, explanation] = ExplainTables();
  EXPECT_EQ(explanation.order, (std::vector<int>{0, 1}));
  EXPECT_EQ(explanation.program.length, 0);  // though Makespan keeps its floor of 1
  EXPECT_EQ(Makespan, 1);
  EXPECT_TRUE(explanation.program.idle[1].periods.empty());
  EXPECT_EQ(explanation.best->length, 0);
  EXPECT_EQ(explanation.best->count, 2);
}

}  // namespace
