#pragma once
// Where an order of a two-machine flow shop breaks Johnson's rule: two neighbours i before j
// with min(a_i, b_j) > min(a_j, b_i), which swapping them never makes worse. An order without
// such a pair is Johnson-consistent.

#include <optional>

#include "flowshop/Johnson.h"

struct TJohnsonBreak {
  int Position;  // of the first of the two, 0-based: the pair is Order[Position], Order[Position + 1]
};

// The first adjacent pair of `order` that breaks the rule; none when the order is Johnson-consistent.
std::optional<TJohnsonBreak> FirstJohnsonBreak(const TTwoMachineTimes& times, const TJobOrder& order);
