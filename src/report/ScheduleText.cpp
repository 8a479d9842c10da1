#include <algorithm>
#include <cstdio>
#include <string>

#include "model/Tables.h"
#include "report/ScheduleFormats.h"

namespace {

// The narrowest the time columns are; wider times widen both machines' columns alike.
constexpr int NarrowestTimeColumn = 7;

template <typename... Values>
void Append(std::string& text, const char* format, Values... values) {
  char line[128];
  std::snprintf(line, sizeof line, format, values...);
  text += line;
}

int DigitCount(int value) { return static_cast<int>(std::to_string(value).size()); }

// No operation starts after it finishes: the finishes set the width.
int TimeColumnWidth() {
  int width = NarrowestTimeColumn;
  for (const TMachine& machine : Machines) {
    for (const TOperation* operation = machine.First; operation != nullptr; operation = operation->Next) {
      width = std::max(width, DigitCount(operation->Finish));
    }
  }
  return width;
}

}  // namespace

std::string ScheduleText() {
  const int width = TimeColumnWidth();
  std::string text;
  for (int machine = 0; machine < MachineCapacity; ++machine) {
    const TOperation* operation = Machines[machine].First;
    if (operation == nullptr) continue;
    Append(text, "Machine %d\n  part %*s %*s\n", machine + 1, width, "start", width, "finish");
    for (; operation != nullptr; operation = operation->Next) {
      Append(text, "  %4d %*d %*d\n", operation->Part + 1, width, operation->Start, width, operation->Finish);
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
