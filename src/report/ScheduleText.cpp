#include <cstdio>
#include <string>

#include "model/Tables.h"
#include "report/ScheduleFormats.h"

namespace {

template <typename... Values>
void Append(std::string& text, const char* format, Values... values) {
  char line[128];
  std::snprintf(line, sizeof line, format, values...);
  text += line;
}

}  // namespace

std::string ScheduleText() {
  std::string text;
  for (int machine = 0; machine < MachineCapacity; ++machine) {
    const TOperation* operation = Machines[machine].First;
    if (operation == nullptr) continue;
    Append(text, "Machine %d\n  part   start  finish\n", machine + 1);
    for (; operation != nullptr; operation = operation->Next) {
      Append(text, "  %4d %7d %7d\n", operation->Part + 1, operation->Start, operation->Finish);
    }
  }
  if (RowCount == 0) text += "No operation was scheduled.\n";
  Append(text, "Makespan: %d\n", Makespan);

  std::string leftOut;
  for (int slot = 0; slot < PartCapacity; ++slot) {
    if (Parts[slot].Stage == 4) continue;
    Append(leftOut, leftOut.empty() ? "%d" : ", %d", slot + 1);
  }
  if (!leftOut.empty()) text += "Left out (no machine-2 time): " + leftOut + "\n";
  return text;
}
