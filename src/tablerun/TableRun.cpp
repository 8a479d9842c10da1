#include "tablerun/TableRun.h"

#include <algorithm>
#include <utility>

// Solves a job table's times by the chosen method, or resumes a stopped solution, and pairs the
// table and solution with a TScheduleRun. The run holds the table's names, decimals and times, one
// line per machine, and the schedule's figures.
TTableRun BuildTableRun(TJobTable table, TReadingNotes notes, TFlowShopMethod method, const TSolvingOptions& options) {
  TFlowShopSolution solution = SolveFlowShop(table.Times, method, options);
  return TableRunOfSolution(std::move(table), std::move(notes), std::move(solution));
}

TTableRun TableRunOfSolution(TJobTable table, TReadingNotes notes, TFlowShopSolution solution) {
  TScheduleRun run = RunOfSchedule(table, solution.Schedule, std::move(notes));
  return {std::move(table), std::move(solution), std::move(run)};
}

// The stopped run's reading notes move into the new run, and its other parts are rebuilt from the
// resumed solution.
TTableRun ResumeTableRun(TTableRun stopped, const TSolvingOptions& options) {
  TFlowShopSolution solution = ResumeSolving(stopped.Table.Times, std::move(stopped.Solution), options);
  TScheduleRun run = RunOfSchedule(stopped.Table, solution.Schedule, std::move(stopped.Run.Notes));
  return {std::move(stopped.Table), std::move(solution), std::move(run)};
}

TScheduleRun RunOfSchedule(const TJobTable& table, const TFlowSchedule& schedule, TReadingNotes notes) {
  TScheduleRun run;
  run.Decimals = table.Decimals;
  run.MachineNames = table.MachineNames;
  for (std::size_t job = 0; job < table.JobNames.size(); ++job) {
    run.Jobs.push_back({table.JobNames[job], table.Times[job]});
  }
  const std::size_t machines = table.MachineNames.size();
  run.Lines.resize(machines);
  // Start and Finish are indexed by position, then machine. Each line gets the jobs in schedule
  // order, so entry k of every line is the job at position k.
  for (std::size_t position = 0; position < schedule.Order.size(); ++position) {
    for (std::size_t machine = 0; machine < machines; ++machine) {
      run.Lines[machine].push_back(
          {schedule.Order[position], schedule.Start[position][machine], schedule.Finish[position][machine]});
    }
  }
  run.RowCount = static_cast<int32_t>(machines);
  // A makespan of 0 or less is raised to 1.
  run.Makespan = std::max<int64_t>(schedule.Makespan, 1);
  run.Notes = std::move(notes);
  return run;
}
