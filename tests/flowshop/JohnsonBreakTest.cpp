// The first neighbours of an order that Johnson's rule would swap, and the orders it never would.

#include <gtest/gtest.h>

#include "RandomTables.h"
#include "flowshop/JohnsonBreak.h"

namespace {

// The six parts 3 12 5 2 9 11 / 8 10 9 6 3 1: Johnson's order is 4 1 3 2 5 6 (from 1).
const TTwoMachineTimes SixParts = {{3, 8}, {12, 10}, {5, 9}, {2, 6}, {9, 3}, {11, 1}};

TEST(JohnsonBreak, FindsTheFirstPairTheRuleWouldSwap) {
  const struct {
    TJobOrder order;
    std::optional<int> position;
  } cases[] = {
      {{3, 0, 2, 1, 4, 5}, std::nullopt},  // Johnson's own order
      {{0, 3, 2, 1, 4, 5}, 0},             // min(3, 6) > min(2, 8)
      {{3, 0, 2, 1, 5, 4}, 4},             // min(11, 3) > min(9, 1)
      {{3, 0, 1, 2, 4, 5}, 2},             // min(12, 9) > min(5, 10)
      {{3, 0, 2, 4, 1, 5}, 3},             // min(9, 10) > min(12, 3)
  };
  for (const auto& given : cases) {
    const std::optional<TJohnsonBreak> found = FirstJohnsonBreak(SixParts, given.order);
    EXPECT_EQ(found.has_value(), given.position.has_value());
    if (found && given.position) {
      EXPECT_EQ(found->Position, *given.position);
    }
  }
}

// Johnson's own order never breaks the rule, ties and zero times included.
TEST(JohnsonBreak, JohnsonsOrderIsConsistent) {
  std::mt19937 random(31);
  for (int table = 0; table < 300; ++table) {
    const TTwoMachineTimes pairs = FirstTwoMachines(RandomTimes(1 + table % 9, 2, 0, 6, random));
    EXPECT_FALSE(FirstJohnsonBreak(pairs, JohnsonOrder(pairs).Order)) << table;
  }
}

}  // namespace
