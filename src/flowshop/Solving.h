#pragma once
// A flow shop solved by every method that applies to it, with the schedule of the order the
// chart shows and the optimum as far as it is known.

#include <cstdint>
#include <optional>
#include <vector>

#include "flowshop/Cds.h"
#include "flowshop/Johnson.h"
#include "flowshop/JohnsonThree.h"
#include "flowshop/Neh.h"
#include "flowshop/Palmer.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/ProcessingTimes.h"

enum class TFlowShopMethod { Johnson, JohnsonThree, Palmer, Cds, Neh, Best };

// Johnson needs 2 machines, JohnsonThree 3; the rest any.
bool MethodApplies(TFlowShopMethod method, int machines);

struct TMethodOutcome {
  TFlowShopMethod Method;
  TJobOrder Order;
  int64_t Makespan;
};

struct TOptimum {
  int64_t Makespan;
  bool Proved;                     // enumerated; or Johnson with 2 machines; or 3 machines with the condition holding
  std::optional<long long> Count;  // only when every order was tried
  std::vector<TJobOrder> First;    // only when every order was tried
};

struct TFlowShopSolution {
  TFlowShopMethod Method;  // as asked
  TFlowSchedule Schedule;  // of the chart's order under Method
  int64_t LowerBound;
  std::optional<TJohnsonResult> Johnson;      // two machines
  std::optional<TJohnsonThree> JohnsonThree;  // three machines
  TPalmerResult Palmer;
  TCdsResult Cds;
  TNehResult Neh;
  std::vector<TMethodOutcome> Methods;  // every method that applies, in the order johnson, johnson3, palmer, cds, neh
  TOptimum Optimum;
};

// Needs MethodApplies(method, machines). The chart's order is the method's own (JohnsonThree's
// also where its condition fails); for Best, Johnson's with 2 machines, Johnson's three-machine
// order where its condition holds, otherwise the first optimal order where every order was
// tried, else the methods' least makespan, ties to the one listed first. Every order is tried
// up to MaxEnumeratedJobs jobs.
TFlowShopSolution SolveFlowShop(const TProcessingTimes& times, TFlowShopMethod method);

// Whether the optimum's makespan is known to be optimal: proved by the solution, or reached
// by the lower bound, which no order goes below.
bool OptimumIsKnown(const TFlowShopSolution& solution);
