/*
 * Reduces three machines to Johnson's two by summing each job's first two times and last two times
 * into Virtual, which JohnsonOrder then orders. The same single pass keeps the least first time,
 * the greatest second time and the least third time for the dominance test.
 */
#include "flowshop/JohnsonThree.h"

#include <algorithm>

TJohnsonThree JohnsonThreeMachines(const TProcessingTimes& times) {
  TJohnsonThree three{};
  // The fields are seeded from job 0, so times needs at least one job. The loop then meets that
  // job again, which changes none of the three figures.
  three.MinFirst = times.front()[0];
  three.MaxSecond = times.front()[1];
  three.MinThird = times.front()[2];
  for (const std::vector<int64_t>& job : times) {
    three.MinFirst = std::min(three.MinFirst, job[0]);
    three.MaxSecond = std::max(three.MaxSecond, job[1]);
    three.MinThird = std::min(three.MinThird, job[2]);
    three.Virtual.push_back({job[0] + job[1], job[1] + job[2]});
  }
  three.FirstDominates = three.MinFirst >= three.MaxSecond;
  three.ThirdDominates = three.MinThird >= three.MaxSecond;
  three.Johnson = JohnsonOrder(three.Virtual);
  return three;
}
