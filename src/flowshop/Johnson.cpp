#include "flowshop/Johnson.h"

#include <algorithm>

#include "flowshop/JohnsonPriority.h"

namespace {

std::vector<TJohnsonJob> RankedJobs(const TTwoMachineTimes& times) {
  std::vector<TJohnsonJob> jobs;
  for (int job = 0; job < static_cast<int>(times.size()); ++job) {
    const auto [first, second] = times[job];
    jobs.push_back({JohnsonSideOf(first, second), first, second, job});
  }
  std::sort(jobs.begin(), jobs.end(), JohnsonComesFirst);
  return jobs;
}

// The steps that give `ranked` back. The front jobs come in the order of their first times and
// the back jobs, read from the end, in the order of their second times, so the least remaining
// time is always that of the next front job or of the next back job from the end. Where the
// two are equal the front job is taken: the hand rule leaves a tie open, and either choice
// fills the same places.
std::vector<TJohnsonStep> StepsOf(const std::vector<TJohnsonJob>& ranked) {
  const int count = static_cast<int>(ranked.size());
  const int frontCount = static_cast<int>(std::count_if(
      ranked.begin(), ranked.end(), [](const TJohnsonJob& job) { return job.Side == TJohnsonSide::Front; }));
  std::vector<TJohnsonStep> steps;
  int front = 0;         // the next front job's place
  int back = count - 1;  // the next back job's place
  while (front <= back) {
    const bool takeFront = front < frontCount && (back < frontCount || ranked[front].First <= ranked[back].Second);
    if (takeFront) {
      steps.push_back({ranked[front].Index, 0, ranked[front].First, true, front});
      ++front;
    } else {
      steps.push_back({ranked[back].Index, 1, ranked[back].Second, false, back});
      --back;
    }
  }
  return steps;
}

}  // namespace

TJohnsonResult JohnsonOrder(const TTwoMachineTimes& times) {
  const std::vector<TJohnsonJob> ranked = RankedJobs(times);
  TJohnsonResult result;
  for (const TJohnsonJob& job : ranked) result.Order.push_back(job.Index);
  result.Steps = StepsOf(ranked);
  return result;
}

TTwoMachineTimes FirstTwoMachines(const TProcessingTimes& times) {
  TTwoMachineTimes pairs;
  for (const std::vector<int64_t>& job : times) pairs.push_back({job[0], job[1]});
  return pairs;
}
