/*
 * Folds each job into a two-machine pair per k, orders the pairs by Johnson's rule, scores that
 * order on all machines and keeps the shortest.
 */
#include "flowshop/Cds.h"

#include "flowshop/PermutationSchedule.h"

namespace {

// For m = 5 and k = 2: first = job[0] + job[1], last = job[4] + job[3].
TTwoMachineTimes SurrogateTimes(const TProcessingTimes& times, int k) {
  const int machines = MachineCountOf(times);
  TTwoMachineTimes surrogate;
  for (const std::vector<int64_t>& job : times) {
    int64_t first = 0, last = 0;
    for (int machine = 0; machine < k; ++machine) {
      first += job[machine];
      last += job[machines - 1 - machine];
    }
    surrogate.push_back({first, last});
  }
  return surrogate;
}

}  // namespace

TCdsResult CdsOrder(const TProcessingTimes& times) {
  TCdsResult cds{};
  for (int k = 1; k < MachineCountOf(times); ++k) {
    TCdsProblem problem{k, SurrogateTimes(times, k), {}, 0};
    problem.Johnson = JohnsonOrder(problem.Times);
    problem.Makespan = MakespanOf(times, problem.Johnson.Order);
    cds.Problems.push_back(problem);
    // Best starts at 0; strict less leaves ties with the smaller K.
    if (problem.Makespan < cds.Problems[cds.Best].Makespan) cds.Best = static_cast<int>(cds.Problems.size()) - 1;
  }
  cds.Order = cds.Problems[cds.Best].Johnson.Order;
  return cds;
}
