/*
 * Builds table rows by walking machine 1's line for the order and looking up each part on machine
 * 2's line, then appends the parts the run left out, without times.
 */
#include "export/ScheduleRows.h"

namespace {

std::optional<TOperationTimes> OperationOf(const TLine& line, int part) {
  for (const TTimedOperation& operation : line) {
    if (operation.part == part) return TOperationTimes{operation.start, operation.finish};
  }
  // A part that machine 2's line lacks gets no times there; the search is linear over the line.
  return std::nullopt;
}

}  // namespace

std::vector<TScheduleRow> ScheduleRowsOf(const TScheduleRun& run, const TLine& machine1, const TLine& machine2) {
  std::vector<TScheduleRow> rows;
  for (const TTimedOperation& first : machine1) {
    rows.push_back(
        {run.Jobs[first.part].Label, TOperationTimes{first.start, first.finish}, OperationOf(machine2, first.part)});
  }
  for (const int part : LeftOutJobs(run)) rows.push_back({run.Jobs[part].Label, std::nullopt, std::nullopt});
  return rows;
}

std::vector<TScheduleRow> ProgramScheduleRows(const TScheduleRun& run) {
  return ScheduleRowsOf(run, run.Lines[0], run.Lines[1]);
}
