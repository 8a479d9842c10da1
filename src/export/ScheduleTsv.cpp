/*
 * Builds the header and the data cells once and writes them either as tab-separated text or
 * through MarkupTable, so both forms carry the same columns.
 */
#include "export/ScheduleTsv.h"

#include "export/MarkupText.h"
#include "export/Texts.h"
#include "model/TimeText.h"

std::vector<std::vector<std::string>> ScheduleCells(const std::vector<TScheduleRow>& rows, int decimals,
                                                    TLanguage language) {
  // Starts with one empty row, which the loop fills with the six column headings.
  std::vector<std::vector<std::string>> cells{{}};
  for (const TTextId column : {TTextId::TsvPart, TTextId::TsvMachine1Start, TTextId::TsvMachine1Finish,
                               TTextId::TsvMachine2Start, TTextId::TsvMachine2Finish, TTextId::TsvWaiting}) {
    cells[0].push_back(Text(column, language));
  }
  const auto time = [decimals](int64_t value) { return TimeText(value, decimals); };
  for (const TScheduleRow& row : rows) {
    std::vector<std::string> line{row.Part};
    // Each machine gives a start cell and a finish cell, both empty where the row lacks that
    // machine.
    for (const std::optional<TOperationTimes>& operation : {row.Machine1, row.Machine2}) {
      line.push_back(operation ? time(operation->Start) : "");
      line.push_back(operation ? time(operation->Finish) : "");
    }
    // Waiting needs both machines: machine 1 finishing at 500 and machine 2 starting at 800 give
    // 300, which TimeText writes with the decimals.
    line.push_back(row.Machine1 && row.Machine2 ? time(row.Machine2->Start - row.Machine1->Finish) : "");
    cells.push_back(line);
  }
  return cells;
}

std::string TsvText(const std::vector<std::vector<std::string>>& cells) {
  std::string tsv;
  for (const std::vector<std::string>& line : cells) {
    // Tabs go only between cells, never before the first or after the last.
    for (std::size_t column = 0; column < line.size(); ++column) tsv += (column ? "\t" : "") + line[column];
    tsv += '\n';
  }
  return tsv;
}

std::string ScheduleTsv(const std::vector<TScheduleRow>& rows, int decimals, TLanguage language) {
  return TsvText(ScheduleCells(rows, decimals, language));
}

std::string ScheduleHtml(const std::vector<TScheduleRow>& rows, int decimals, TLanguage language) {
  return MarkupTable(ScheduleCells(rows, decimals, language), 1);
}
