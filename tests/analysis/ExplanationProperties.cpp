/*
 * Checks a run and its explanation against the global tables just built. The explained program
 * must hold the same parts, machine by machine, as the Machines lists, and its idle time must add
 * up. Johnson's hand steps must place each part once and give the simulation's order, and the
 * timing of every Start action must match the program. The bounds must hold: lower bound ≤ best ≤
 * program length. When parts were left out, the best over all parts is compared with a brute-force
 * search.
 */
#include "ExplanationProperties.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BestMakespan.h"
#include "analysis/OrderCheck.h"
#include "model/Tables.h"

namespace {

std::vector<int> PartsOnLine(int line) {
  std::vector<int> parts;
  // Follows the machine's list from First through each Next until nullptr.
  for (const TOperation* operation = Machines[line].First; operation != nullptr; operation = operation->Next) {
    parts.push_back(operation->Part);
  }
  return parts;
}

std::vector<int> PartsOf(const TLine& line) {
  std::vector<int> parts;
  for (const TTimedOperation& operation : line) parts.push_back(operation.part);
  return parts;
}

// The operations the steps started, machine by machine, as the lines hold them.
void ExpectStepsToStartTheLines(const TScheduleRun& run, const TExplanation& explanation) {
  for (int machine = 0; machine < 2; ++machine) {
    TLine started;
    for (const TStep& step : run.Steps) {
      const TMachineAction& action = step.machines[machine];
      // Only Start actions are collected, in step order, so they must match the program's line
      // position by position.
      if (action.kind == TMachineActionKind::Start) started.push_back({action.part, action.start, action.finish});
    }
    ASSERT_EQ(started.size(), explanation.program.lines[machine].size());
    for (std::size_t i = 0; i < started.size(); ++i) {
      EXPECT_EQ(started[i].start, explanation.program.lines[machine][i].start);
      EXPECT_EQ(started[i].finish, explanation.program.lines[machine][i].finish);
    }
    EXPECT_EQ(PartsOf(started), PartsOf(explanation.program.lines[machine]));
  }
}

// The hand steps of Johnson's rule, the table the explanation opens with, place each scheduled
// part once and end in the very order the simulation gave.
void ExpectHandStepsToGiveTheProgramsOrder(const TExplanation& explanation) {
  EXPECT_EQ(explanation.johnson.Order, explanation.order);
  // −1 marks an empty place, so a place filled twice is caught. The ASSERTs on Position stop an
  // out-of-range index before it is used.
  std::vector<int> placed(explanation.order.size(), -1);
  for (const TJohnsonStep& step : explanation.johnson.Steps) {
    ASSERT_GE(step.Position, 0);
    ASSERT_LT(step.Position, static_cast<int>(placed.size()));
    EXPECT_EQ(placed[step.Position], -1) << "place " << step.Position << " filled twice";
    placed[step.Position] = step.Job;
  }
  EXPECT_EQ(placed, explanation.order);
}

}  // namespace

void ExpectExplanationProperties(const TScheduleRun& run, const TExplanation& explanation) {
  const TTwoMachineSchedule& program = explanation.program;
  // The tables' makespan is at least 1, so a program of length 0 is compared as 1.
  EXPECT_EQ(std::max<int64_t>(program.length, 1), Makespan);
  EXPECT_EQ(run.Makespan, Makespan);
  EXPECT_EQ(run.RowCount, RowCount);
  for (int machine = 0; machine < 2; ++machine) {
    EXPECT_EQ(PartsOf(program.lines[machine]), PartsOnLine(machine)) << "machine " << machine + 1;
    int64_t busy = 0;
    for (const TTimedOperation& operation : program.lines[machine]) busy += operation.finish - operation.start;
    // Idle time equals the length minus the busy time: for example, length 11 with operations of 3
    // and 6 leaves 2 idle.
    EXPECT_EQ(program.idle[machine].total, program.length - busy) << "machine " << machine + 1;
    for (const TPeriod& period : program.idle[machine].periods) {
      EXPECT_LT(period.start, period.finish);
      EXPECT_GE(period.start, 0);
      EXPECT_LE(period.finish, program.length);
    }
  }
  // The explained order must be machine 1's order.
  EXPECT_EQ(explanation.order, PartsOnLine(0));
  ExpectHandStepsToGiveTheProgramsOrder(explanation);
  ExpectStepsToStartTheLines(run, explanation);
  for (const TWaiting& part : program.waiting) EXPECT_GE(part.time, 0);

  // All parts with data, a part left out processed on both machines too, as the yardstick
  // that tries every order finds them.
  EXPECT_EQ(explanation.allParts.has_value(), !explanation.leftOut.empty());
  if (explanation.allParts) {
    FlowShop all;
    for (const TRunJob& job : run.Jobs) all.emplace_back(job.Times[0], job.Times[1]);
    EXPECT_EQ(explanation.allParts->best.length, BestMakespan(all));
    EXPECT_LE(explanation.allParts->lowerBound, explanation.allParts->best.length);
    // The best over the scheduled parts can be no longer than the best over all parts. With no
    // best, 0 is used.
    EXPECT_LE(explanation.best ? explanation.best->length : 0, explanation.allParts->best.length);
  }
  if (explanation.order.empty()) {
    EXPECT_FALSE(explanation.best.has_value());
    EXPECT_EQ(explanation.lowerBound, 0);
    return;
  }
  ASSERT_TRUE(explanation.best.has_value());
  // Only when every time is positive must the best equal Makespan, as in the brute-force makespan
  // test. When some time is zero, only the bounds below are checked.
  const bool positiveTimes = std::all_of(explanation.order.begin(), explanation.order.end(),
                                         [](int part) { return Parts[part].Time[0] > 0 && Parts[part].Time[1] > 0; });
  if (positiveTimes) {
    EXPECT_EQ(explanation.best->length, Makespan);
  }
  EXPECT_LE(explanation.lowerBound, explanation.best->length);
  EXPECT_LE(explanation.best->length, program.length);
  EXPECT_LE(explanation.best->consistent, explanation.best->count);
  if (explanation.programOrderIsBest) {
    EXPECT_GE(explanation.best->consistent, 1);
  }
  // The program's order counts as best exactly when its length equals the best length.
  EXPECT_EQ(explanation.programOrderIsBest, explanation.best->length == program.length);

  std::vector<int> numbers;
  // FindOrderProblem and CheckOrder take part numbers that start at 1, so each index is shifted by
  // one.
  for (const int part : explanation.order) numbers.push_back(part + 1);
  ASSERT_EQ(FindOrderProblem(explanation, numbers).fault, TOrderFault::None);
  const TOrderCheck check = CheckOrder(explanation, numbers);
  // Checking the program's own order must give back its length and its best flag.
  EXPECT_EQ(check.schedule.length, program.length);
  EXPECT_EQ(check.best, explanation.programOrderIsBest);
}
