/*
 * Sorts jobs by side, then by that side's key time, with the index as the final tie-break.
 */
#include "flowshop/JohnsonPriority.h"

TJohnsonSide JohnsonSideOf(int64_t first, int64_t second) {
  // Equal times count as Front.
  return first <= second ? TJohnsonSide::Front : TJohnsonSide::Back;
}

bool JohnsonComesFirst(const TJohnsonJob& x, const TJohnsonJob& y) {
  if (x.Side != y.Side) return x.Side == TJohnsonSide::Front;
  if (x.Side == TJohnsonSide::Front && x.First != y.First) return x.First < y.First;
  if (x.Side == TJohnsonSide::Back && x.Second != y.Second) return x.Second > y.Second;
  return x.Index < y.Index;
}
