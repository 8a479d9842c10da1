#pragma once
// The order of Campbell, Dudek and Smith: m − 1 two-machine problems, each of the first k
// machines' times added against the last k machines', solved by Johnson's rule; the order
// whose makespan on all machines is least wins.

#include <cstdint>
#include <vector>

#include "flowshop/Johnson.h"
#include "flowshop/ProcessingTimes.h"

struct TCdsProblem {
  int K;                   // 1 … m − 1
  TTwoMachineTimes Times;  // per job {sum of the first K machines, sum of the last K}
  TJohnsonResult Johnson;
  int64_t Makespan;  // of Johnson's order on all machines
};

struct TCdsResult {
  std::vector<TCdsProblem> Problems;  // by K
  int Best;                           // the index in Problems of the least makespan, ties to the smaller K
  TJobOrder Order;                    // the best problem's
};

TCdsResult CdsOrder(const TProcessingTimes& times);
