#pragma once
// The makespans of one job inserted at every position of a partial order, all at once: the
// step of NEH's heuristic and of the local searches that move one job at a time.

#include <cstdint>
#include <vector>

#include "flowshop/ProcessingTimes.h"

// [p]: the makespan of `partial` with `job` inserted before its p-th job, p = 0 … partial.size()
// (at the end for the last), in O(n·m) by Taillard's heads and tails. `job` is not in `partial`.
std::vector<int64_t> InsertionMakespans(const TProcessingTimes& times, const TJobOrder& partial, int job);
