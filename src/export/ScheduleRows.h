#pragma once
// A schedule as rows of a table, one per part, which the table writers (TSV, HTML) print: the
// program's schedule, or any other schedule of the run's parts, such as that of an order the
// user gives.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ScheduleRun.h"

struct TOperationTimes {
  int64_t Start;
  int64_t Finish;
};

struct TScheduleRow {
  std::string Part;  // its label, as the user sees it
  std::optional<TOperationTimes> Machine1;
  std::optional<TOperationTimes> Machine2;  // none for a part left out
};

// One row per part of `machine1`, in its order, with its times on both lines, then one
// without times for each part the run's schedule leaves out, in the parts' order.
std::vector<TScheduleRow> ScheduleRowsOf(const TScheduleRun& run, const TLine& machine1, const TLine& machine2);

// The rows of the run's own schedule.
std::vector<TScheduleRow> ProgramScheduleRows(const TScheduleRun& run);
