#pragma once
// The schedule of the jobs in one order on every machine, with the figures that tell how good
// it is: each machine's idle periods, each job's waits between machines, and a lower bound
// that no order goes below.

#include <cstdint>
#include <vector>

#include "flowshop/ProcessingTimes.h"

struct TIdlePeriod {
  int64_t Start;
  int64_t Finish;
};

struct TFlowSchedule {
  TJobOrder Order;
  std::vector<std::vector<int64_t>> Start;   // [position in Order][machine]
  std::vector<std::vector<int64_t>> Finish;  // [position in Order][machine]
  int64_t Makespan = 0;                      // the last finish on the last machine
  std::vector<std::vector<TIdlePeriod>>
      Idle;                        // [machine]: its gaps of positive length within 0 … Makespan, in time order
  std::vector<int64_t> IdleTotal;  // [machine]
  std::vector<std::vector<int64_t>> Waiting;  // [position][i], i = 0 … m-2: the wait before machine i+1,
                                              // Start[i+1] - Finish[i]
};

// Each machine takes the jobs in `order`, each job as soon as both it and the machine are free.
TFlowSchedule ScheduleInOrder(const TProcessingTimes& times, const TJobOrder& order);

// The same makespan, quickly: one row of finishes, no figures.
int64_t MakespanOf(const TProcessingTimes& times, const TJobOrder& order);

// One machine's part of the lower bound: no order finishes before the least time of a job on
// the machines before it, all its work, and the least time of a job on the machines after it.
struct TMachineBound {
  int64_t LeastBefore;
  int64_t Load;
  int64_t LeastAfter;
  int64_t Bound() const { return LeastBefore + Load + LeastAfter; }
};

// Each machine's, machine 1 first.
std::vector<TMachineBound> MachineBounds(const TProcessingTimes& times);

// The same for the orders that begin with some jobs already placed, whose last finish on
// machine k is free[k]: LeastBefore is then the earliest that machine k can start any of
// `jobs`, the ones still to place (at least one), and Load and LeastAfter are theirs. With
// free all 0 and every job, the bounds above.
std::vector<TMachineBound> MachineBounds(const TProcessingTimes& times, const std::vector<int64_t>& free,
                                         const std::vector<int>& jobs);

// Max over machines k of (least over jobs of the time before k) + (all time on k) + (least over
// jobs of the time after k): machine k cannot start before some job has passed the machines
// before it, and after its last job that job still has the machines after it.
int64_t MachineLowerBound(const TProcessingTimes& times);

// The greatest of the bounds above for the orders that begin with placed jobs.
int64_t MachineLowerBound(const TProcessingTimes& times, const std::vector<int64_t>& free,
                          const std::vector<int>& jobs);
