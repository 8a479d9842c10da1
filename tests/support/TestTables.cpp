/*
 * Resets the global part and machine tables to their zero state. LineOperations copies one machine
 * line's linked list into comparable values, and CountOperations sums those copies over all lines.
 */
#include "TestTables.h"

#include <ostream>

#include "model/TableStates.h"

void ResetTablesToProgramStart() {
  // Runs while the lines' First pointers still lead to their records, before the assignments below
  // clear them.
  ReleaseMachineLines();
  for (TPart& part : Parts) part = TPart{};
  for (TMachine& line : Machines) line = TMachine{};
  RowCount = 0;
  Makespan = 0;
}

std::vector<ScheduledOperation> LineOperations(int line) {
  std::vector<ScheduledOperation> operations;
  for (const TOperation* op = Machines[line].First; op != nullptr; op = op->Next) {
    // Adds 1 so that part index 0 appears as part 1.
    operations.push_back({op->Part + 1, op->Start, op->Finish});
  }
  return operations;
}

int CountOperations() {
  int count = 0;
  for (int line = 0; line < MachineCapacity; ++line) count += static_cast<int>(LineOperations(line).size());
  return count;
}

// Lets GoogleTest print a mismatching operation readably.
void PrintTo(const ScheduledOperation& op, std::ostream* out) {
  *out << "part " << op.part << " " << op.start << "-" << op.finish;
}
