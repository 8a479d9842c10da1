#pragma once
// Taillard's benchmark instances of the permutation flow shop (1993), made by his generator
// from their time seeds, with the optimal makespans published for them.

#include <cstdint>
#include <vector>

#include "flowshop/ProcessingTimes.h"

struct TTaillardInstance {
  const char* Name;
  int Jobs;
  int Machines;
  int64_t TimeSeed;
  int64_t Optimum;
};

// ta001 … ta010: 20 jobs on 5 machines.
const std::vector<TTaillardInstance>& TaillardTwentyByFive();

// The times from a time seed: s ← 16807 · s mod (2^31 − 1) by Schrage's method, and each time
// 1 + ⌊99 · s / (2^31 − 1)⌋, machine by machine, job by job within each.
TProcessingTimes TaillardTimes(int jobs, int machines, int64_t timeSeed);
