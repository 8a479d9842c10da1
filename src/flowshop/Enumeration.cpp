#include "flowshop/Enumeration.h"

#include <algorithm>
#include <limits>

namespace {

// A depth-first walk through the orders in lexicographic order. finish[d] holds each machine's
// last finish with the first d jobs of the order placed, so an order costs one row per job
// that differs from the order before it.
class TOrderWalk {
 public:
  explicit TOrderWalk(const TProcessingTimes& times)
      : times_(times),
        machines_(MachineCountOf(times)),
        finish_(times.size() + 1, std::vector<int64_t>(machines_, 0)),
        remaining_(machines_, 0),
        placed_(times.size(), false) {
    for (const std::vector<int64_t>& job : times) {
      for (int k = 0; k < machines_; ++k) remaining_[k] += job[k];
    }
  }

  TEnumeration Walk() {
    Extend(0);
    return result_;
  }

 private:
  void Extend(std::size_t depth) {
    if (depth == times_.size()) {
      Record(finish_[depth].back());
      return;
    }
    if (BeyondBest(depth)) return;
    for (int job = 0; job < static_cast<int>(times_.size()); ++job) {
      if (placed_[job]) continue;
      Place(depth, job);
      Extend(depth + 1);
      Unplace(job);
    }
  }

  // Whether every order that begins as the first `depth` jobs ends strictly after the best so
  // far: each machine still has all its remaining work to do after its last finish. Only
  // strictly, so that every order of the least makespan is counted.
  bool BeyondBest(std::size_t depth) const {
    for (int k = 0; k < machines_; ++k) {
      if (finish_[depth][k] + remaining_[k] > result_.Makespan) return true;
    }
    return false;
  }

  void Place(std::size_t depth, int job) {
    placed_[job] = true;
    order_.push_back(job);
    int64_t ready = 0;
    for (int k = 0; k < machines_; ++k) {
      ready = finish_[depth + 1][k] = std::max(ready, finish_[depth][k]) + times_[job][k];
      remaining_[k] -= times_[job][k];
    }
  }

  void Unplace(int job) {
    placed_[job] = false;
    order_.pop_back();
    for (int k = 0; k < machines_; ++k) remaining_[k] += times_[job][k];
  }

  void Record(int64_t makespan) {
    if (makespan > result_.Makespan) return;
    if (makespan < result_.Makespan) result_ = TEnumeration{makespan, 0, {}};
    ++result_.Count;
    if (static_cast<int>(result_.First.size()) < ListedOptimalOrders) result_.First.push_back(order_);
  }

  const TProcessingTimes& times_;
  const int machines_;
  std::vector<std::vector<int64_t>> finish_;  // [depth][machine]
  std::vector<int64_t> remaining_;            // [machine]: the time of the jobs not yet placed
  std::vector<bool> placed_;
  TJobOrder order_;
  TEnumeration result_{std::numeric_limits<int64_t>::max(), 0, {}};  // beaten by the first order
};

}  // namespace

TEnumeration EnumerateOrders(const TProcessingTimes& times) { return TOrderWalk(times).Walk(); }
