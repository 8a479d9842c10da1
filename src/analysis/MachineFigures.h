#pragma once
// The figures of a two-machine schedule, whoever made it: its length, the idle periods of
// each machine and the waiting of each part between its machines. Parts are slot indices.

#include <cstdint>
#include <vector>

struct TTimedOperation {
  int part;
  int32_t start;
  int32_t finish;
};

using TLine = std::vector<TTimedOperation>;

struct TPeriod {
  int32_t start;
  int32_t finish;
};

struct TIdleTime {
  std::vector<TPeriod> periods;  // of positive length only, in time order
  int32_t total = 0;
};

struct TWaiting {
  int part;
  int32_t time;  // from its finish on machine 1 to its start on machine 2
};

struct TTwoMachineSchedule {
  TLine lines[2];
  int32_t length = 0;             // the latest finish; 0 with no operation
  TIdleTime idle[2];              // within 0 … length
  std::vector<TWaiting> waiting;  // in machine 2's order
};

// The figures of the given lines, each in time order; every part on machine 2 is on machine 1.
TTwoMachineSchedule DescribeLines(const TLine& machine1, const TLine& machine2);

// Lines 0 and 1 of the machine table, described.
TTwoMachineSchedule DescribeMachineTable();

// The permutation schedule of the parts in `order`: machine 1 back to back from 0, machine 2
// each part at the later of its machine-1 finish and the previous part's machine-2 finish.
TTwoMachineSchedule SchedulePermutation(const std::vector<int>& order);

// Its length alone, as quickly as plain code gives it.
int32_t PermutationLength(const std::vector<int>& order);
