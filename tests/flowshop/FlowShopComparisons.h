#pragma once
// Comparison and printing of the flow shop's records, so that the tests compare whole lists
// and GoogleTest prints a mismatch readably.

#include <ostream>

#include "flowshop/Johnson.h"
#include "flowshop/PermutationSchedule.h"

inline bool operator==(const TIdlePeriod& x, const TIdlePeriod& y) {
  return x.Start == y.Start && x.Finish == y.Finish;
}

inline void PrintTo(const TIdlePeriod& period, std::ostream* out) { *out << period.Start << "–" << period.Finish; }

inline bool operator==(const TJohnsonStep& x, const TJohnsonStep& y) {
  return x.Job == y.Job && x.Machine == y.Machine && x.Time == y.Time && x.PlacedFirst == y.PlacedFirst &&
         x.Position == y.Position;
}

inline void PrintTo(const TJohnsonStep& step, std::ostream* out) {
  *out << "job " << step.Job << " M" << step.Machine + 1 << " " << step.Time << (step.PlacedFirst ? " first" : " last")
       << " at " << step.Position;
}
