#pragma once
// The optimum of a small flow shop by trying every order of its jobs: the least makespan, how
// many orders reach it and the first of them.

#include <cstdint>
#include <vector>

#include "flowshop/ProcessingTimes.h"

constexpr int MaxEnumeratedJobs = 10;
constexpr int ListedOptimalOrders = 10;

struct TEnumeration {
  int64_t Makespan;
  long long Count;               // the orders that reach it
  std::vector<TJobOrder> First;  // the first ListedOptimalOrders of them in lexicographic order of job indices
};

// Needs <= MaxEnumeratedJobs jobs. Every order is accounted for: a branch is left only where no
// order under it can reach the least makespan.
TEnumeration EnumerateOrders(const TProcessingTimes& times);
