#pragma once
// A job table as read: the jobs' and machines' names and each job's time on each machine,
// all times integers over 10^Decimals of the table's unit.

#include <cstdint>
#include <string>
#include <vector>

constexpr int MaxTableDecimals = 6;
// The sum of all the times of a table stays below 2^53 units, so that no sum of them
// overflows and each stays exact wherever a double shows it.
constexpr int64_t TableTimeSumLimit = 9007199254740992;

struct TJobTable {
  int Decimals = 0;                         // every time is an integer over 10^Decimals
  std::vector<std::string> MachineNames;    // UTF-8, one per machine (2..20)
  std::vector<std::string> JobNames;        // UTF-8, one per job (1..500), all different
  std::vector<std::vector<int64_t>> Times;  // [job][machine], each >= 0
};
