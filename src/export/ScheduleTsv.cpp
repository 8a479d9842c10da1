#include "export/ScheduleTsv.h"

#include "export/Texts.h"

namespace {

// The start's and the finish's cells, empty for an operation that is not there.
std::string Cells(const std::optional<TOperationTimes>& operation) {
  if (!operation) return "\t";
  return std::to_string(operation->Start) + '\t' + std::to_string(operation->Finish);
}

std::string WaitingCell(const TScheduleRow& row) {
  if (!row.Machine1 || !row.Machine2) return {};
  return std::to_string(row.Machine2->Start - row.Machine1->Finish);
}

}  // namespace

std::string ScheduleTsv(const std::vector<TScheduleRow>& rows, TLanguage language) {
  std::string tsv;
  for (const TTextId column : {TTextId::TsvPart, TTextId::TsvMachine1Start, TTextId::TsvMachine1Finish,
                               TTextId::TsvMachine2Start, TTextId::TsvMachine2Finish, TTextId::TsvWaiting}) {
    if (column != TTextId::TsvPart) tsv += '\t';
    tsv += Text(column, language);
  }
  tsv += '\n';
  for (const TScheduleRow& row : rows) {
    tsv += std::to_string(row.Part) + '\t' + Cells(row.Machine1) + '\t' + Cells(row.Machine2) + '\t' +
           WaitingCell(row) + '\n';
  }
  return tsv;
}
