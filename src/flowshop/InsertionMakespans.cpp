#include "flowshop/InsertionMakespans.h"

#include <algorithm>

namespace {

// Times by position in the partial order and machine, in one block rather than a vector per
// position: the searches try insertions again and again, and each call would allocate as many
// rows as the order has jobs.
class TTimeGrid {
 public:
  TTimeGrid(std::size_t positions, int machines) : machines_(machines), cells_(positions * machines, 0) {}
  int64_t& operator()(std::size_t position, int machine) { return cells_[position * machines_ + machine]; }
  int64_t operator()(std::size_t position, int machine) const { return cells_[position * machines_ + machine]; }

 private:
  std::size_t machines_;
  std::vector<int64_t> cells_;
};

// heads(p, k): when the job at position p of `partial` finishes on machine k, the jobs before it
// scheduled as early as they go.
TTimeGrid Heads(const TProcessingTimes& times, const TJobOrder& partial) {
  const int machines = MachineCountOf(times);
  TTimeGrid heads(partial.size(), machines);
  for (std::size_t p = 0; p < partial.size(); ++p) {
    for (int k = 0; k < machines; ++k) {
      const int64_t jobReady = k > 0 ? heads(p, k - 1) : 0;
      const int64_t machineFree = p > 0 ? heads(p - 1, k) : 0;
      heads(p, k) = std::max(jobReady, machineFree) + times[partial[p]][k];
    }
  }
  return heads;
}

// tails(p, k): how long the jobs from position p on take from the start of the job at p on
// machine k to the end, scheduled back to front; row partial.size() is all 0.
TTimeGrid Tails(const TProcessingTimes& times, const TJobOrder& partial) {
  const int machines = MachineCountOf(times);
  TTimeGrid tails(partial.size() + 1, machines);
  for (std::size_t p = partial.size(); p-- > 0;) {
    for (int k = machines; k-- > 0;) {
      const int64_t jobAfter = k + 1 < machines ? tails(p, k + 1) : 0;
      tails(p, k) = std::max(jobAfter, tails(p + 1, k)) + times[partial[p]][k];
    }
  }
  return tails;
}

}  // namespace

std::vector<int64_t> InsertionMakespans(const TProcessingTimes& times, const TJobOrder& partial, int job) {
  const int machines = MachineCountOf(times);
  const TTimeGrid heads = Heads(times, partial);
  const TTimeGrid tails = Tails(times, partial);
  std::vector<int64_t> makespans;
  for (std::size_t p = 0; p <= partial.size(); ++p) {
    // The inserted job after the jobs before p, then the jobs from p on after it.
    int64_t finish = 0;
    int64_t makespan = 0;
    for (int k = 0; k < machines; ++k) {
      const int64_t machineFree = p > 0 ? heads(p - 1, k) : 0;
      finish = std::max(finish, machineFree) + times[job][k];
      makespan = std::max(makespan, finish + tails(p, k));
    }
    makespans.push_back(makespan);
  }
  return makespans;
}
