/*
 * Turns the lines of a two-machine schedule into its figures. DescribeLines takes the latest
 * finish as the length, then finds each machine's idle gaps and each machine-2 part's wait since
 * its machine-1 finish. SchedulePermutation builds such lines from an order and hands them to
 * DescribeLines. PermutationLength runs the same recurrence without keeping lines, and RunInOrder
 * writes a schedule back into a run.
 */
#include "analysis/MachineFigures.h"

#include <algorithm>
#include <iterator>

namespace {

TIdleTime IdleTimeOf(const TLine& line, int64_t length) {
  TIdleTime idle;
  int64_t free = 0;
  const auto addPeriod = [&](int64_t until) {
    // free is the latest finish so far, kept with max so that overlapping operations add no
    // negative gap; operations [0,3] and [5,8] with length 10 give idle [3,5] and [8,10], 4 in
    // all.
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

int64_t FinishOn(const TLine& line, int part) {
  for (const TTimedOperation& operation : line) {
    if (operation.part == part) return operation.finish;
  }
  // A part that is not on the line gives 0.
  return 0;
}

}  // namespace

TJobTimes TwoMachineTimes(const TScheduleRun& run) {
  TJobTimes times;
  for (const TRunJob& job : run.Jobs) times.push_back({job.Times[0], job.Times[1]});
  return times;
}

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

TTwoMachineSchedule SchedulePermutation(const TJobTimes& times, const std::vector<int>& order) {
  TLine lines[2];
  int64_t machine1 = 0;
  int64_t machine2 = 0;
  for (const int part : order) {
    const int64_t start1 = machine1;
    machine1 += times[part][0];
    const int64_t start2 = std::max(machine1, machine2);
    machine2 = start2 + times[part][1];
    lines[0].push_back(TTimedOperation{part, start1, machine1});
    lines[1].push_back(TTimedOperation{part, start2, machine2});
  }
  return DescribeLines(lines[0], lines[1]);
}

int64_t PermutationLength(const TJobTimes& times, const std::vector<int>& order) {
  int64_t machine1 = 0;
  int64_t machine2 = 0;
  for (const int part : order) {
    machine1 += times[part][0];
    // For times (3,2) then (1,4), machine 1 ends at 3 and then 4, and machine 2 at 5 and then
    // max(4,5)+4 = 9.
    machine2 = std::max(machine1, machine2) + times[part][1];
  }
  return machine2;
}

TScheduleRun RunInOrder(TScheduleRun run, const TTwoMachineSchedule& schedule) {
  run.Lines.assign(std::begin(schedule.lines), std::end(schedule.lines));
  // RowCount counts only the non-empty lines, and the makespan is kept at least 1, so a schedule
  // without operations gives 1.
  run.RowCount = static_cast<int32_t>(
      std::count_if(run.Lines.begin(), run.Lines.end(), [](const TLine& line) { return !line.empty(); }));
  run.Makespan = std::max<int64_t>(schedule.length, 1);
  return run;
}
