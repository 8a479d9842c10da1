/*
 * Lays out a run as text tables, one for each machine that has operations. Both time columns of
 * every machine share one width, so the machines' tables line up. The makespan and the labels of
 * parts left out follow. TableScheduleText writes a job table's schedule from the cells given by
 * TableScheduleCells, in English, right-aligning each column after the first.
 */
#include "report/ScheduleText.h"

#include <algorithm>

#include "export/TableTsv.h"
#include "export/TextTable.h"
#include "model/TimeText.h"

namespace {

// The narrowest the time columns are; wider times widen both machines' columns alike.
constexpr std::size_t NarrowestTimeColumn = 7;
constexpr std::size_t PartColumn = 4;

// No operation starts after it finishes: the finishes set the width.
std::size_t TimeColumnWidth(const TScheduleRun& run) {
  // Example: if the widest finish prints as "12345.50", eight characters, both time columns of
  // every machine become 8 wide; times of seven characters or fewer keep the width at 7.
  std::size_t width = NarrowestTimeColumn;
  for (const TLine& line : run.Lines) {
    for (const TTimedOperation& operation : line) {
      width = std::max(width, TimeText(operation.finish, run.Decimals).size());
    }
  }
  return width;
}

std::string LineText(const TScheduleRun& run, const TLine& line, std::size_t timeWidth) {
  TTextTable table(1);
  table.AlignRight(0, PartColumn);
  table.AlignRight(1, timeWidth);
  table.AlignRight(2, timeWidth);
  table.AddRow({"part", "start", "finish"});
  // operation.part indexes run.Jobs, and the row shows that job's label rather than a number.
  for (const TTimedOperation& operation : line) {
    table.AddRow({run.Jobs[operation.part].Label, TimeText(operation.start, run.Decimals),
                  TimeText(operation.finish, run.Decimals)});
  }
  return table.Text();
}

}  // namespace

std::string ScheduleText(const TScheduleRun& run) {
  const std::size_t width = TimeColumnWidth(run);
  std::string text;
  for (std::size_t machine = 0; machine < run.Lines.size(); ++machine) {
    // A machine with no operations gets neither a heading nor a table.
    if (run.Lines[machine].empty()) continue;
    text += "Machine " + std::to_string(machine + 1) + "\n" + LineText(run, run.Lines[machine], width);
  }
  // With no operations at all the makespan is still printed after this line.
  if (run.RowCount == 0) text += "No operation was scheduled.\n";
  text += "Makespan: " + TimeText(run.Makespan, run.Decimals) + "\n";

  std::string leftOut;
  // The labels are joined with ", ", and the line is written only when at least one part is left
  // out.
  for (const int part : LeftOutJobs(run)) leftOut += (leftOut.empty() ? "" : ", ") + run.Jobs[part].Label;
  if (!leftOut.empty()) text += "Left out (no machine-2 time): " + leftOut + "\n";
  return text;
}

std::string TableScheduleText(const TJobTable& table, const TFlowSchedule& schedule) {
  const std::vector<std::vector<std::string>> cells = TableScheduleCells(table, schedule, TLanguage::English);
  TTextTable text(1);
  // cells.front() is the first row, so there must be at least one row; its size sets how many
  // columns are aligned.
  for (std::size_t column = 1; column < cells.front().size(); ++column) text.AlignRight(column, 0);
  for (const std::vector<std::string>& row : cells) text.AddRow(row);
  return text.Text() + "Makespan: " + TimeText(schedule.Makespan, table.Decimals) + "\n";
}
