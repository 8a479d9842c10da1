/*
 * Gives each job Palmer's slope and stable-sorts the jobs by decreasing slope, so equal slopes
 * keep their job order.
 */
#include "flowshop/Palmer.h"

#include <algorithm>
#include <numeric>

TPalmerResult PalmerOrder(const TProcessingTimes& times) {
  const int machines = MachineCountOf(times);
  TPalmerResult palmer;
  for (const std::vector<int64_t>& job : times) {
    int64_t slope = 0;
    // The weights run from 1 − m to m − 1 in steps of 2. With m = 3 they are −2, 0 and 2, so times
    // {4, 1, 6} give −8 + 0 + 12 = 4.
    for (int k = 1; k <= machines; ++k) slope += (2 * k - machines - 1) * job[k - 1];
    palmer.Slopes.push_back(slope);
  }
  palmer.Order.resize(times.size());
  std::iota(palmer.Order.begin(), palmer.Order.end(), 0);
  std::stable_sort(palmer.Order.begin(), palmer.Order.end(),
                   [&](int x, int y) { return palmer.Slopes[x] > palmer.Slopes[y]; });
  return palmer;
}
