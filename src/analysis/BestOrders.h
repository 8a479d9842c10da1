#pragma once
// How short any order of the scheduled parts can be: a lower bound, and the best found by
// trying every order as a permutation schedule. Parts are job indices; at most nine parts,
// 9! = 362,880 orders.

#include <cstdint>
#include <vector>

#include "analysis/MachineFigures.h"

// max(ΣA + min B, ΣB + min A) over the parts, A and B their machine-1 and machine-2 times;
// 0 for no part.
int64_t LowerBound(const TJobTimes& times, const std::vector<int>& parts);

constexpr int ListedBestOrders = 10;

struct TBestOrders {
  int64_t length = 0;
  long tried = 0;
  long count = 0;                       // orders that reach it
  long consistent = 0;                  // of those, the Johnson-consistent: no neighbours Johnson's rule would swap
  std::vector<std::vector<int>> first;  // the first ListedBestOrders of them, as sequences of parts
};

// Every order of `parts` tried; the sequences are compared element by element. Needs a part.
TBestOrders TryEveryOrder(const TJobTimes& times, std::vector<int> parts);
