#pragma once
// The heuristic of Nawaz, Enscore and Ham: the jobs by decreasing total time, each inserted
// where the partial order's makespan is least.

#include <cstdint>
#include <vector>

#include "flowshop/InsertionMakespans.h"
#include "flowshop/ProcessingTimes.h"

struct TNehStep {
  int Job;
  TJobOrder Before;                 // the partial order it is inserted into
  std::vector<int64_t> Candidates;  // [p]: the partial makespan with Job inserted at p = 0 … Before.size()
  int Chosen;                       // the first position of least makespan
};

struct TNehResult {
  std::vector<int64_t> Totals;  // [job]: its time on all machines
  TJobOrder Initial;            // by decreasing total, ties to the earlier job
  std::vector<TNehStep> Steps;  // one per job of Initial, the first with one candidate
  TJobOrder Order;
};

TNehResult NehOrder(const TProcessingTimes& times);
