/*
 * LowerBound bounds any order of the parts from their time sums. TryEveryOrder walks every
 * permutation with std::next_permutation, times each with PermutationLength, and counts the orders
 * that reach the shortest length.
 */
#include "analysis/BestOrders.h"

#include <algorithm>
#include <limits>

#include "flowshop/JohnsonBreak.h"

int64_t LowerBound(const TJobTimes& times, const std::vector<int>& parts) {
  if (parts.empty()) return 0;
  int64_t sum[2] = {0, 0};
  int64_t least[2] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()};
  for (const int part : parts) {
    for (int machine = 0; machine < 2; ++machine) {
      sum[machine] += times[part][machine];
      least[machine] = std::min(least[machine], times[part][machine]);
    }
  }
  // For A,B of (3,2) and (1,4) this is max(4+2, 6+1) = 7, which running the second part first
  // reaches.
  return std::max(sum[0] + least[1], sum[1] + least[0]);
}

TBestOrders TryEveryOrder(const TJobTimes& times, std::vector<int> parts) {
  std::sort(parts.begin(), parts.end());  // index order is part-number order: the orders come sorted
  TBestOrders best;
  best.length = PermutationLength(times, parts);
  do {
    ++best.tried;
    const int64_t length = PermutationLength(times, parts);
    // The sorted first order seeds the length, so it counts as reaching it; a shorter order resets
    // the counts and the list but keeps tried.
    if (length > best.length) continue;
    if (length < best.length) best = TBestOrders{length, best.tried, 0, 0, {}};
    ++best.count;
    if (!FirstJohnsonBreak(times, parts)) ++best.consistent;
    if (static_cast<int>(best.first.size()) < ListedBestOrders) best.first.push_back(parts);
  } while (std::next_permutation(parts.begin(), parts.end()));
  return best;
}
