// A table's run: the chart's schedule as the lines of a run, with the table's names.

#include <gtest/gtest.h>

#include "tablerun/TableRun.h"

namespace {

TJobTable ThreeJobs() {
  TJobTable table;
  table.Decimals = 1;
  table.MachineNames = {"Saw", "Drill"};
  table.JobNames = {"A", "B", "C"};
  table.Times = {{30, 20}, {10, 40}, {20, 20}};  // 3.0 2.0, 1.0 4.0, 2.0 2.0
  return table;
}

TEST(TableRun, TheChartsRunHoldsTheScheduleInItsOrderWithTheTablesNames) {
  const TTableRun run = BuildTableRun(ThreeJobs(), {}, TFlowShopMethod::Best);
  // Johnson's rule: B and C (not longer on the saw) by their saw times, then A.
  EXPECT_EQ(run.Solution.Schedule.Order, (TJobOrder{1, 2, 0}));
  EXPECT_EQ(run.Run.Decimals, 1);
  EXPECT_EQ(run.Run.MachineNames, (std::vector<std::string>{"Saw", "Drill"}));
  ASSERT_EQ(run.Run.Jobs.size(), 3u);
  EXPECT_EQ(run.Run.Jobs[0].Label, "A");
  EXPECT_EQ(run.Run.Jobs[0].Times, (std::vector<int64_t>{30, 20}));
  ASSERT_EQ(run.Run.Lines.size(), 2u);
  const TLine drill = run.Run.Lines[1];
  ASSERT_EQ(drill.size(), 3u);
  EXPECT_EQ(drill[0].part, 1);
  EXPECT_EQ(drill[0].start, 10);
  EXPECT_EQ(drill[0].finish, 50);
  EXPECT_EQ(drill[2].part, 0);
  EXPECT_EQ(drill[2].finish, 90);
  EXPECT_EQ(run.Run.RowCount, 2);
  EXPECT_EQ(run.Run.Makespan, 90);
}

TEST(TableRun, AScheduleOfNothingButZerosStillSpansOneUnit) {
  TJobTable table = ThreeJobs();
  table.Times = {{0, 0}, {0, 0}, {0, 0}};
  EXPECT_EQ(BuildTableRun(table, {}, TFlowShopMethod::Best).Run.Makespan, 1);
}

}  // namespace
