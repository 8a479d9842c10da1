#include "analysis/MachineFigures.h"

#include <algorithm>

#include "model/Tables.h"

namespace {

TIdleTime IdleTimeOf(const TLine& line, int32_t length) {
  TIdleTime idle;
  int32_t free = 0;
  const auto addPeriod = [&](int32_t until) {
    if (until <= free) return;
    idle.periods.push_back(TPeriod{free, until});
    idle.total += until - free;
  };
  for (const TTimedOperation& operation : line) {
    addPeriod(operation.start);
    free = std::max(free, operation.finish);
  }
  addPeriod(length);
  return idle;
}

int32_t FinishOn(const TLine& line, int part) {
  for (const TTimedOperation& operation : line) {
    if (operation.part == part) return operation.finish;
  }
  return 0;
}

}  // namespace

TTwoMachineSchedule DescribeLines(const TLine& machine1, const TLine& machine2) {
  TTwoMachineSchedule schedule;
  schedule.lines[0] = machine1;
  schedule.lines[1] = machine2;
  for (const TLine& line : schedule.lines) {
    for (const TTimedOperation& operation : line) schedule.length = std::max(schedule.length, operation.finish);
  }
  for (int machine = 0; machine < 2; ++machine)
    schedule.idle[machine] = IdleTimeOf(schedule.lines[machine], schedule.length);
  for (const TTimedOperation& operation : machine2) {
    schedule.waiting.push_back(TWaiting{operation.part, operation.start - FinishOn(machine1, operation.part)});
  }
  return schedule;
}

TTwoMachineSchedule DescribeMachineTable() {
  TLine lines[2];
  for (int machine = 0; machine < 2; ++machine) {
    for (const TOperation* operation = Machines[machine].First; operation != nullptr; operation = operation->Next) {
      lines[machine].push_back(TTimedOperation{operation->Part, operation->Start, operation->Finish});
    }
  }
  return DescribeLines(lines[0], lines[1]);
}

TTwoMachineSchedule SchedulePermutation(const std::vector<int>& order) {
  TLine lines[2];
  int32_t machine1 = 0;
  int32_t machine2 = 0;
  for (const int part : order) {
    const int32_t start1 = machine1;
    machine1 += Parts[part].Time[0];
    const int32_t start2 = std::max(machine1, machine2);
    machine2 = start2 + Parts[part].Time[1];
    lines[0].push_back(TTimedOperation{part, start1, machine1});
    lines[1].push_back(TTimedOperation{part, start2, machine2});
  }
  return DescribeLines(lines[0], lines[1]);
}

int32_t PermutationLength(const std::vector<int>& order) {
  int32_t machine1 = 0;
  int32_t machine2 = 0;
  for (const int part : order) {
    machine1 += Parts[part].Time[0];
    machine2 = std::max(machine1, machine2) + Parts[part].Time[1];
  }
  return machine2;
}
