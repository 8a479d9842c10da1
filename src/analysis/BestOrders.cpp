#include "analysis/BestOrders.h"

#include <algorithm>

#include "analysis/MachineFigures.h"
#include "model/Tables.h"

int32_t LowerBound(const std::vector<int>& parts) {
  if (parts.empty()) return 0;
  int32_t sum[2] = {0, 0};
  int32_t least[2] = {InfiniteTime, InfiniteTime};
  for (const int part : parts) {
    for (int machine = 0; machine < 2; ++machine) {
      sum[machine] += Parts[part].Time[machine];
      least[machine] = std::min(least[machine], Parts[part].Time[machine]);
    }
  }
  return std::max(sum[0] + least[1], sum[1] + least[0]);
}

TBestOrders TryEveryOrder(std::vector<int> parts) {
  std::sort(parts.begin(), parts.end());  // slot order is part-number order: the orders come sorted
  TBestOrders best;
  best.length = PermutationLength(parts);
  do {
    ++best.tried;
    const int32_t length = PermutationLength(parts);
    if (length > best.length) continue;
    if (length < best.length) best = TBestOrders{length, best.tried, 0, {}};
    ++best.count;
    if (static_cast<int>(best.first.size()) < ListedBestOrders) best.first.push_back(parts);
  } while (std::next_permutation(parts.begin(), parts.end()));
  return best;
}
