/*
 * Lays out a schedule as rows of strings shared by two outputs. TableScheduleCells builds the
 * rows, and the tab-separated and HTML functions differ only in the writer they pass them to.
 */
#include "export/TableTsv.h"

#include "export/MarkupText.h"
#include "export/ScheduleTsv.h"
#include "export/Texts.h"
#include "model/TimeText.h"

std::vector<std::vector<std::string>> TableScheduleCells(const TJobTable& table, const TFlowSchedule& schedule,
                                                         TLanguage language) {
  const std::vector<std::string>& machines = table.MachineNames;
  std::vector<std::string> header{Text(TTextId::TsvJob, language)};
  for (const std::string& machine : machines) {
    header.push_back(TextWith<TTextId::TsvMachineStart>(language, machine));
    header.push_back(TextWith<TTextId::TsvMachineFinish>(language, machine));
  }
  // Waiting columns start at the second machine, so 3 machines give a header of 1 + 2·3 + 2 = 9
  // cells.
  for (std::size_t machine = 1; machine < machines.size(); ++machine) {
    header.push_back(TextWith<TTextId::TsvWaitingBefore>(language, machines[machine]));
  }

  std::vector<std::vector<std::string>> cells{header};
  // Every time cell uses the table's decimals, matching the header's machine columns start, finish
  // and waiting.
  const auto time = [&table](int64_t value) { return TimeText(value, table.Decimals); };
  for (std::size_t position = 0; position < schedule.Order.size(); ++position) {
    // The row is named by the job at this position, so rows follow the schedule's order and not
    // the table's.
    std::vector<std::string> row{table.JobNames[schedule.Order[position]]};
    for (std::size_t machine = 0; machine < machines.size(); ++machine) {
      row.push_back(time(schedule.Start[position][machine]));
      row.push_back(time(schedule.Finish[position][machine]));
    }
    for (const int64_t waiting : schedule.Waiting[position]) row.push_back(time(waiting));
    cells.push_back(row);
  }
  return cells;
}

std::string TableScheduleTsv(const TJobTable& table, const TFlowSchedule& schedule, TLanguage language) {
  return TsvText(TableScheduleCells(table, schedule, language));
}

std::string TableScheduleHtml(const TJobTable& table, const TFlowSchedule& schedule, TLanguage language) {
  // The count passed is 1, for the single header row built first.
  return MarkupTable(TableScheduleCells(table, schedule, language), 1);
}
