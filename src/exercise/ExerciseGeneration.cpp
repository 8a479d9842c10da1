#include "exercise/ExerciseGeneration.h"

#include <utility>
#include <vector>

#include "flowshop/Enumeration.h"
#include "flowshop/RandomNumbers.h"

namespace {

// Random draws tried for at least two optimal orders before two jobs are made alike.
constexpr int ManyOptimaDraws = 20;

TProcessingTimes RandomTimes(const TExerciseRequest& request, TRandomNumbers& random) {
  TProcessingTimes times(request.Jobs, std::vector<int64_t>(request.Machines));
  for (std::vector<int64_t>& job : times) {
    for (int64_t& time : job) time = random.Between(request.Shortest, request.Longest);
  }
  return times;
}

// `count` different times of the range in increasing order, each choice of them as likely:
// every time of the range is taken with the chance that the ones still wanted have among
// those left.
std::vector<int64_t> IncreasingTimes(int count, int64_t shortest, int64_t longest, TRandomNumbers& random) {
  std::vector<int64_t> chosen;
  for (int64_t time = shortest; static_cast<int>(chosen.size()) < count; ++time) {
    const int64_t left = longest - time + 1;
    if (random.Between(1, left) <= count - static_cast<int64_t>(chosen.size())) chosen.push_back(time);
  }
  return chosen;
}

void ShuffleJobs(TProcessingTimes& times, TRandomNumbers& random) {
  for (int last = JobCountOf(times) - 1; last > 0; --last) std::swap(times[last], times[random.Between(0, last)]);
}

// A chain: increasing times c0 < c1 < … < cn, job k taking ck on the first machine and ck+1
// on the last. Taken in chain order, each job reaches the last machine just as the one before
// leaves it, so the makespan is c0 + c1 + … + cn, the lower bound of the first job's time
// and all the last machine's work. Any other order begins with a longer first time, or at the
// first job out of the chain takes longer on the first machine than the job before it on the
// last, which is then idle: the chain order is the only optimal one. A middle machine takes the same time s <= c0
// for every job; it adds s to every order's makespan and holds up no job of the chain.
// Half the chains run the other way, longest first, the machines swapped; the jobs are then
// shuffled, so that the order is to be found. The tests try every order of every size it is
// made for.
TProcessingTimes ChainedTimes(const TExerciseRequest& request, TRandomNumbers& random) {
  const std::vector<int64_t> chain = IncreasingTimes(request.Jobs + 1, request.Shortest, request.Longest, random);
  const int64_t middle = random.Between(request.Shortest, chain.front());
  const bool reversed = random.Between(0, 1) == 1;
  TProcessingTimes times(request.Jobs, std::vector<int64_t>(request.Machines, middle));
  for (int job = 0; job < request.Jobs; ++job) {
    times[job].front() = chain[job];
    times[job].back() = chain[job + 1];
    if (reversed) std::swap(times[job].front(), times[job].back());
  }
  ShuffleJobs(times, random);
  return times;
}

// Random times usually have several optimal orders; where the draws do not show it, or there
// are too many jobs to try every order, two jobs get the same times, which swapped leave the
// makespan as it was.
TProcessingTimes ManyOptima(const TExerciseRequest& request, TRandomNumbers& random) {
  if (request.Jobs <= MaxEnumeratedJobs) {
    for (int draw = 0; draw < ManyOptimaDraws; ++draw) {
      TProcessingTimes times = RandomTimes(request, random);
      if (EnumerateOrders(times).Count >= 2) return times;
    }
  }
  TProcessingTimes times = RandomTimes(request, random);
  const int original = static_cast<int>(random.Between(0, request.Jobs - 1));
  const int copy = static_cast<int>(random.Between(0, request.Jobs - 2));
  times[copy < original ? copy : copy + 1] = times[original];
  return times;
}

}  // namespace

TProcessingTimes GenerateExercise(const TExerciseRequest& request) {
  TRandomNumbers random(request.Seed);
  switch (request.Optima) {
    case TOptimalOrders::One:
      return ChainedTimes(request, random);
    case TOptimalOrders::Many:
      return ManyOptima(request, random);
    case TOptimalOrders::Any:
      break;
  }
  return RandomTimes(request, random);
}
