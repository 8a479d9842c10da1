/*
 * Checks neighbouring pairs front to back and stops at the first that fails Johnson's test.
 */
#include "flowshop/JohnsonBreak.h"

#include <algorithm>

std::optional<TJohnsonBreak> FirstJohnsonBreak(const TTwoMachineTimes& times, const TJobOrder& order) {
  for (std::size_t position = 0; position + 1 < order.size(); ++position) {
    const auto& [ai, bi] = times[order[position]];
    const auto& [aj, bj] = times[order[position + 1]];
    // Equal minima are no break.
    if (std::min(ai, bj) > std::min(aj, bi)) return TJohnsonBreak{static_cast<int>(position)};
  }
  return std::nullopt;
}
