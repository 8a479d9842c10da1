#include "export/ScheduleRows.h"

#include "model/Tables.h"

namespace {

std::optional<TOperationTimes> OperationOf(const TMachine& machine, int part) {
  for (const TOperation* operation = machine.First; operation != nullptr; operation = operation->Next) {
    if (operation->Part == part) return TOperationTimes{operation->Start, operation->Finish};
  }
  return std::nullopt;
}

}  // namespace

std::vector<TScheduleRow> ProgramScheduleRows() {
  std::vector<TScheduleRow> rows;
  for (const TOperation* operation = Machines[0].First; operation != nullptr; operation = operation->Next) {
    rows.push_back({operation->Part + 1, TOperationTimes{operation->Start, operation->Finish},
                    OperationOf(Machines[1], operation->Part)});
  }
  // A slot without data, like a part through both machines, is done; a part left out is not.
  for (int slot = 0; slot < PartCapacity; ++slot) {
    if (Parts[slot].Stage != StageDone) rows.push_back({slot + 1, std::nullopt, std::nullopt});
  }
  return rows;
}

std::vector<TScheduleRow> ScheduleRowsOf(const TTwoMachineSchedule& schedule, const std::vector<int>& leftOut) {
  std::vector<TScheduleRow> rows;
  for (const TTimedOperation& first : schedule.lines[0]) {
    TScheduleRow row{first.part + 1, TOperationTimes{first.start, first.finish}, std::nullopt};
    for (const TTimedOperation& second : schedule.lines[1]) {
      if (second.part == first.part) row.Machine2 = TOperationTimes{second.start, second.finish};
    }
    rows.push_back(row);
  }
  for (const int slot : leftOut) rows.push_back({slot + 1, std::nullopt, std::nullopt});
  return rows;
}
