#include "TableInvariants.h"

#include "model/Tables.h"

namespace {

std::string At(int line, const std::string& what) { return "line " + std::to_string(line + 1) + ": " + what; }

}  // namespace

std::string FirstTableViolation() {
  int nonEmptyLines = 0;
  // Read only for parts that onMachine1 marks, so it needs no initial value.
  int32_t machine1Finish[PartCapacity];
  bool onMachine1[PartCapacity] = {};
  for (int m = 0; m < MachineCapacity; ++m) {
    const TMachine& line = Machines[m];
    if (!line.Idle) return At(m, "still busy");
    if ((line.First == nullptr) != (line.Last == nullptr)) return At(m, "First and Last disagree");
    // Lines from index 2 on must hold nothing at all.
    if (m >= 2 && line.First != nullptr) return At(m, "holds operations");
    nonEmptyLines += line.First != nullptr;

    bool seen[PartCapacity] = {};
    const TOperation* previous = nullptr;
    for (const TOperation* op = line.First; op != nullptr; previous = op, op = op->Next) {
      if (op->Part < 0 || op->Part >= PartCapacity) return At(m, "part index " + std::to_string(op->Part));
      const std::string part = "part " + std::to_string(op->Part + 1);
      // A part may appear at most once on each line.
      if (seen[op->Part]) return At(m, part + " twice");
      seen[op->Part] = true;
      const int32_t time = Parts[op->Part].Time[m < 2 ? m : 0];
      if (op->Finish != op->Start + time) return At(m, part + ": finish is not start + time");
      if (op->Finish > Makespan) return At(m, part + " finishes after the makespan");
      // Operations must be in start order without overlap: a part starting at 40 after one
      // finishing at 50 fails.
      if (previous != nullptr && op->Start < previous->Finish) {
        return At(m, part + " starts before the one before it ends");
      }
      if (m == 0) {
        onMachine1[op->Part] = true;
        machine1Finish[op->Part] = op->Finish;
      }
      if (m == 1 && !onMachine1[op->Part]) return At(m, part + " was not on machine 1");
      if (m == 1 && op->Start < machine1Finish[op->Part]) return At(m, part + " starts before machine 1 finished it");
      if (op->Next == nullptr && op != line.Last) return At(m, "Last is not the tail");
    }
  }
  // RowCount must equal the number of lines holding operations, for example 2 when both machines
  // are used.
  if (RowCount != nonEmptyLines) {
    return "RowCount " + std::to_string(RowCount) + " for " + std::to_string(nonEmptyLines) + " non-empty lines";
  }
  if (Makespan < 1) return "Makespan below 1";
  for (int slot = 0; slot < PartCapacity; ++slot) {
    if (Parts[slot].Stage > 4) return "slot " + std::to_string(slot) + ": Stage beyond 4";
  }
  return {};
}
