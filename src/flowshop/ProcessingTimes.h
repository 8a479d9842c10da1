#pragma once
// The data of a permutation flow shop: every job goes through the machines in their order,
// machine 0 first. Times are integers over a power of ten of the data's unit.

#include <cstdint>
#include <vector>

using TProcessingTimes = std::vector<std::vector<int64_t>>;  // [job][machine]: >= 1 job, >= 2 machines, times >= 0
using TJobOrder = std::vector<int>;                          // job indices, each once

inline int JobCountOf(const TProcessingTimes& times) { return static_cast<int>(times.size()); }
inline int MachineCountOf(const TProcessingTimes& times) { return static_cast<int>(times.front().size()); }
