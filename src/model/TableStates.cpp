/*
 * Sets the global tables to a run's starting state; a reload also deletes the line records and
 * zeroes every part first.
 */
#include "model/TableStates.h"

#include "model/Tables.h"

void ResetPartsAndLines() {
  for (TPart& part : Parts) part.Stage = StageDone;
  for (TMachine& line : Machines) line = TMachine{nullptr, nullptr, true};
}

void PrepareTablesForRun() {
  RowCount = 1;
  Makespan = 1;
  ResetPartsAndLines();
}

void PrepareTablesForReload() {
  // Must come before the reset below, which nulls First and would lose the records.
  ReleaseMachineLines();
  for (TPart& part : Parts) part = TPart{};
  PrepareTablesForRun();
}

void ReleaseMachineLines() {
  for (TMachine& line : Machines) {
    TOperation* operation = line.First;
    while (operation != nullptr) {
      TOperation* next = operation->Next;
      delete operation;
      operation = next;
    }
    line.First = nullptr;
    line.Last = nullptr;
  }
}
