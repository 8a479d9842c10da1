#pragma once
// The figures of a two-machine schedule, whoever made it: its length, the idle periods of
// each machine and the waiting of each part between its machines. Parts are job indices.

#include <array>
#include <cstdint>
#include <vector>

#include "model/ScheduleRun.h"

// The machine-1 and machine-2 time of each job, by its index.
using TJobTimes = std::vector<std::array<int64_t, 2>>;

// The first two machines' times of the run's jobs.
TJobTimes TwoMachineTimes(const TScheduleRun& run);

struct TPeriod {
  int64_t start;
  int64_t finish;
};

struct TIdleTime {
  std::vector<TPeriod> periods;  // of positive length only, in time order
  int64_t total = 0;
};

struct TWaiting {
  int part;
  int64_t time;  // from its finish on machine 1 to its start on machine 2
};

struct TTwoMachineSchedule {
  TLine lines[2];
  int64_t length = 0;             // the latest finish; 0 with no operation
  TIdleTime idle[2];              // within 0 … length
  std::vector<TWaiting> waiting;  // in machine 2's order
};

// The figures of the given lines, each in time order; every part on machine 2 is on machine 1.
TTwoMachineSchedule DescribeLines(const TLine& machine1, const TLine& machine2);

// The permutation schedule of the parts in `order`: machine 1 back to back from 0, machine 2
// each part at the later of its machine-1 finish and the previous part's machine-2 finish.
TTwoMachineSchedule SchedulePermutation(const TJobTimes& times, const std::vector<int>& order);

// The run with the lines of another schedule of its jobs, such as a given order's, for the
// chart to draw.
TScheduleRun RunInOrder(TScheduleRun run, const TTwoMachineSchedule& schedule);

// Its length alone, as quickly as plain code gives it.
int64_t PermutationLength(const TJobTimes& times, const std::vector<int>& order);
