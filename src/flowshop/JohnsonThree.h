#pragma once
// Johnson's extension to three machines: two virtual machines, the first two machines' times
// added and the last two's, ordered by Johnson's rule. The order is optimal when the middle
// machine is dominated: no time on it is longer than every first time or every third time.

#include <cstdint>

#include "flowshop/Johnson.h"
#include "flowshop/ProcessingTimes.h"

struct TJohnsonThree {
  int64_t MinFirst, MaxSecond, MinThird;
  bool FirstDominates;  // MinFirst >= MaxSecond
  bool ThirdDominates;  // MinThird >= MaxSecond
  bool Holds() const { return FirstDominates || ThirdDominates; }
  TTwoMachineTimes Virtual;  // per job {M1+M2, M2+M3}
  TJohnsonResult Johnson;    // Johnson's order of Virtual: optimal when Holds()
};

// Needs 3 machines.
TJohnsonThree JohnsonThreeMachines(const TProcessingTimes& times);
