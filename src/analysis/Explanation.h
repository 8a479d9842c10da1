#pragma once
// How the program found its schedule and how good it is: the simulation's steps as they ran,
// each machine's order, idle and waiting times, the lower bound and every order tried.
// Computes from the tables alone; reads no file and prints nothing. Parts are slot indices.

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/BestOrders.h"
#include "analysis/MachineFigures.h"
#include "analysis/StepRecorder.h"

struct TExplanation {
  std::vector<int> parts;    // the slots with data; their times and groups are in Parts
  std::vector<int> leftOut;  // those with data that neither machine takes
  std::vector<TStep> steps;
  std::vector<int> order;  // the scheduled parts: those on machine 1, in its order
  TTwoMachineSchedule program;
  int32_t lowerBound = 0;
  std::optional<TBestOrders> best;  // none when no part is scheduled
  bool programOrderIsBest = false;  // the program's length is the best
};

// Runs BuildSchedule on the tables as a reading leaves them, recording its steps, and
// explains the schedule it built.
TExplanation BuildExplainedSchedule();
