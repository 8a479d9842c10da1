/*
 * Tries every order of the parts and keeps the shortest makespan; an empty shop gives 0.
 */
#include "BestMakespan.h"

#include <algorithm>
#include <numeric>

namespace {

int64_t MakespanOfOrder(const FlowShop& parts, const std::vector<int>& order) {
  int64_t machine1 = 0;
  int64_t machine2 = 0;
  for (const int part : order) {
    machine1 += parts[part].first;
    // Taking (5, 2) and then (3, 6) gives 7 for the first part, then max(7, 8) + 6 = 14.
    machine2 = std::max(machine2, machine1) + parts[part].second;
  }
  return machine2;
}

}  // namespace

int64_t BestMakespan(const FlowShop& parts) {
  std::vector<int> order(parts.size());
  std::iota(order.begin(), order.end(), 0);
  int64_t best = MakespanOfOrder(parts, order);
  while (std::next_permutation(order.begin(), order.end())) best = std::min(best, MakespanOfOrder(parts, order));
  return best;
}
