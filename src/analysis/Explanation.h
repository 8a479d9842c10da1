#pragma once
// How good the run's schedule is: each machine's order, idle and waiting times, the lower
// bound and every order tried, for the scheduled parts and, where the schedule leaves parts
// out, for all parts with data. Computes from the run alone; reads no file and prints
// nothing. The steps that found the schedule are the run's; beside them stand the steps of
// Johnson's rule by hand, which end in the same order. Parts are job indices.

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/BestOrders.h"
#include "analysis/MachineFigures.h"
#include "flowshop/Johnson.h"
#include "model/ScheduleRun.h"

// How short any order of all parts with data can be. Each part is processed on both
// machines, a machine-2 time of 0 too.
struct TAllPartsFigures {
  int64_t lowerBound = 0;
  TBestOrders best;
};

struct TExplanation {
  TJobTimes times;           // of every part with data
  std::vector<int> parts;    // those with data
  std::vector<int> leftOut;  // those with data that neither machine takes
  std::vector<int> order;    // the scheduled parts: those on machine 1, in its order
  TTwoMachineSchedule program;
  TJohnsonResult johnson;           // the hand steps of Johnson's rule on the scheduled parts: Job and Order are parts
  int64_t lowerBound = 0;           // of the scheduled parts, as are the best and the verdict
  std::optional<TBestOrders> best;  // none when no part is scheduled
  bool programOrderIsBest = false;  // the program's length is the best of the scheduled parts
  std::optional<TAllPartsFigures> allParts;  // only when a part is left out
};

// Explains the run's schedule; tries every order of the scheduled parts, and of all parts
// where some are left out.
TExplanation ExplainRun(const TScheduleRun& run);
