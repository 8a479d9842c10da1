#pragma once
// The schedule as rows of a table, one per part, which the table writers (TSV) print: the
// program's schedule from the global tables, or any other schedule a caller lists the same way.

#include <optional>
#include <vector>

#include "analysis/MachineFigures.h"

struct TOperationTimes {
  int Start;
  int Finish;
};

struct TScheduleRow {
  int Part;  // numbered from 1, as the user sees it
  std::optional<TOperationTimes> Machine1;
  std::optional<TOperationTimes> Machine2;  // none for a part left out
};

// One row per part of machine 1's line, in its order, then one without times for each part
// with data that the schedule leaves out, in slot order. Reads the tables after BuildSchedule.
std::vector<TScheduleRow> ProgramScheduleRows();

// The same of any two-machine schedule, such as that of an order the user gives: one row per
// part of its machine 1, in order, then one without times for each part of `leftOut` (slots).
std::vector<TScheduleRow> ScheduleRowsOf(const TTwoMachineSchedule& schedule, const std::vector<int>& leftOut);
