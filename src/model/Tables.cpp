#include "model/Tables.h"

TPart Parts[PartCapacity];
TMachine Machines[MachineCapacity];
int32_t RowCount;
int32_t Makespan;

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
