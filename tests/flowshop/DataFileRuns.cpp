/*
 * Reads a data file through the program's reader and simulation, then checks the simulated lines
 * against Johnson's order on the same times, scheduled in order. TimesOf builds a table only when
 * the run can be one; OperationsOf flattens a line into part, start and finish triples. Both sides
 * are then compared as plain lists.
 */
#include "DataFileRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "TestTables.h"
#include "flowshop/Johnson.h"
#include "flowshop/PermutationSchedule.h"
#include "input/SourceFile.h"
#include "model/ScheduleRun.h"
#include "model/TableStates.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

using TOperations = std::vector<std::array<int64_t, 3>>;  // {part, start, finish}

TOperations OperationsOf(const TLine& line) {
  TOperations operations;
  for (const TTimedOperation& operation : line) {
    operations.push_back({operation.part, operation.start, operation.finish});
  }
  return operations;
}

std::optional<TProcessingTimes> TimesOf(const TScheduleRun& run) {
  // An empty run, or any job not scheduled, gives no flow shop table, so the file is skipped.
  if (run.Jobs.empty()) return std::nullopt;
  TProcessingTimes times;
  for (const TRunJob& job : run.Jobs) {
    if (job.Placement != TJobPlacement::Scheduled) return std::nullopt;
    times.push_back(job.Times);
  }
  return times;
}

}  // namespace

bool ExpectTheSimulationToScheduleJohnsonsOrder(const std::string& path) {
  ResetTablesToProgramStart();
  PrepareTablesForRun();
  // Resetting and preparing the tables first keeps one file's rows out of the next; a non-null
  // result from the loader skips the file.
  if (LoadSourceFile(path) != nullptr) return false;  // the reader refuses negative times too
  const TScheduleRun run = BuildScheduleRun({});
  const std::optional<TProcessingTimes> times = TimesOf(run);
  if (!times) return false;

  const TFlowSchedule schedule = ScheduleInOrder(*times, JohnsonOrder(FirstTwoMachines(*times)).Order);
  // The simulation's makespan is expected to be at least 1, so a schedule whose makespan is 0 is
  // compared as 1.
  EXPECT_EQ(run.Makespan, std::max<int64_t>(1, schedule.Makespan));
  // Only the first two machines are compared, the pair that Johnson's order is taken from.
  for (int machine = 0; machine < 2; ++machine) {
    TOperations expected;
    for (std::size_t position = 0; position < schedule.Order.size(); ++position) {
      expected.push_back(
          {schedule.Order[position], schedule.Start[position][machine], schedule.Finish[position][machine]});
    }
    EXPECT_EQ(OperationsOf(run.Lines[machine]), expected) << "machine " << machine + 1;
  }
  return true;
}
