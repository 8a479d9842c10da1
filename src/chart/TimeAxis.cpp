#include "chart/TimeAxis.h"

#include <initializer_list>

int64_t TickStep(int64_t span, int pixels, int minimumGap) {
  // A step whose ticks stand `pixels` × step / span apart; with the quotient taken in
  // doubles, which are exact enough here and correctly rounded on every system.
  const auto wideEnough = [&](int64_t step) {
    return pixels > 0 && static_cast<double>(step) * pixels / static_cast<double>(span) >= minimumGap;
  };
  for (int64_t decade = 1;; decade *= 10) {
    for (const int64_t factor : {1, 2, 5}) {
      const int64_t step = factor * decade;
      if (wideEnough(step) || step >= span) return step;
    }
  }
}
