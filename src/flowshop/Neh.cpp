/*
 * Builds the NEH order. It totals each job over all machines and stable-sorts the jobs by
 * decreasing total. It then inserts each job, in that order, into the growing order at the
 * position where InsertionMakespans gives the least partial makespan, and keeps every step for
 * display.
 */
#include "flowshop/Neh.h"

#include <algorithm>
#include <numeric>
#include <utility>

TNehResult NehOrder(const TProcessingTimes& times) {
  TNehResult neh;
  for (const std::vector<int64_t>& job : times)
    neh.Totals.push_back(std::accumulate(job.begin(), job.end(), int64_t{0}));
  neh.Initial.resize(times.size());
  std::iota(neh.Initial.begin(), neh.Initial.end(), 0);
  std::stable_sort(neh.Initial.begin(), neh.Initial.end(), [&](int x, int y) { return neh.Totals[x] > neh.Totals[y]; });
  for (const int job : neh.Initial) {
    // Before is a copy of Order taken before the insertion below changes it.
    TNehStep step{job, neh.Order, InsertionMakespans(times, neh.Order, job), 0};
    step.Chosen =
        static_cast<int>(std::min_element(step.Candidates.begin(), step.Candidates.end()) - step.Candidates.begin());
    neh.Order.insert(neh.Order.begin() + step.Chosen, job);
    neh.Steps.push_back(std::move(step));
  }
  return neh;
}
