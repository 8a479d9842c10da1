#include "flowshop/BranchAndBound.h"

#include <algorithm>
#include <limits>

#include "flowshop/PermutationSchedule.h"

namespace {

constexpr int64_t NoneOpen = std::numeric_limits<int64_t>::max();

struct TChild {
  int64_t Bound;
  int Job;
  bool operator<(const TChild& other) const { return Bound != other.Bound ? Bound < other.Bound : Job < other.Job; }
};

class TBranching {
 public:
  TBranching(const TProcessingTimes& times, const TJobOrder& initial, const TBranchOptions& options)
      : times_(times),
        options_(options),
        machines_(MachineCountOf(times)),
        finish_(times.size() + 1, std::vector<int64_t>(machines_, 0)),
        rest_(times.size() + 1),
        best_(initial),
        bestMakespan_(MakespanOf(times, initial)),
        nodeLimit_(options.Nodes.value_or(DefaultBranchNodes(JobCountOf(times), machines_))) {}

  TBranchResult Run() {
    rest_[0].resize(times_.size());
    for (std::size_t job = 0; job < times_.size(); ++job) rest_[0][job] = static_cast<int>(job);
    const int64_t root = MachineLowerBound(times_);
    nodes_ = 1;
    const int64_t open = root < bestMakespan_ ? Explore(0) : NoneOpen;
    const bool proved = open == NoneOpen;
    const int64_t lowerBound = proved ? bestMakespan_ : std::max(root, std::min(open, bestMakespan_));
    return {best_, bestMakespan_, proved, lowerBound, nodes_, stopped_};
  }

 private:
  // The subtree of the order_ placed so far, its finishes in finish_[depth] and the jobs still
  // to place in rest_[depth]; the least bound of its nodes left open when the count of nodes
  // ran out or the callback stopped the search, or NoneOpen when it was all explored.
  int64_t Explore(std::size_t depth) {
    std::vector<TChild> children = Children(depth);
    std::sort(children.begin(), children.end());
    for (std::size_t index = 0; index < children.size(); ++index) {
      const TChild& child = children[index];
      if (child.Bound >= bestMakespan_) break;
      if (rest_[depth].size() == 1) {
        order_.push_back(child.Job);
        best_ = order_;
        bestMakespan_ = child.Bound;
        order_.pop_back();
        continue;
      }
      if (!GoOn()) return LeastOpen(children, index);
      Place(depth, child.Job);
      const int64_t open = Explore(depth + 1);
      order_.pop_back();
      if (open != NoneOpen) return std::min(std::max(open, child.Bound), LeastOpen(children, index + 1));
    }
    return NoneOpen;
  }

  // Each job still to place appended, with the bound of the orders that begin so; the makespan
  // where it is the last.
  std::vector<TChild> Children(std::size_t depth) {
    const std::vector<int>& rest = rest_[depth];
    std::vector<TChild> children;
    children.reserve(rest.size());
    std::vector<int64_t> free(machines_);
    std::vector<int>& others = rest_[depth + 1];
    for (const int job : rest) {
      AppendFinishes(finish_[depth], job, free);
      if (rest.size() == 1) {
        children.push_back({free.back(), job});
        continue;
      }
      others.clear();
      for (const int other : rest)
        if (other != job) others.push_back(other);
      children.push_back({MachineLowerBound(times_, free, others), job});
    }
    nodes_ += static_cast<long long>(rest.size());
    return children;
  }

  void AppendFinishes(const std::vector<int64_t>& before, int job, std::vector<int64_t>& after) const {
    int64_t ready = 0;
    for (int k = 0; k < machines_; ++k) ready = after[k] = std::max(ready, before[k]) + times_[job][k];
  }

  void Place(std::size_t depth, int job) {
    order_.push_back(job);
    AppendFinishes(finish_[depth], job, finish_[depth + 1]);
    std::vector<int>& others = rest_[depth + 1];
    others.clear();
    for (const int other : rest_[depth])
      if (other != job) others.push_back(other);
  }

  // Whether to expand one more node: the count not spent and the callback, when told, willing.
  bool GoOn() {
    if (stopped_ || nodes_ >= nodeLimit_) return false;
    if (options_.Progress && nodes_ >= nextProgress_) {
      nextProgress_ = nodes_ + BranchProgressNodes;
      if (!options_.Progress({best_, bestMakespan_, nodes_})) stopped_ = true;
    }
    return !stopped_;
  }

  // The least bound of the children from `first` on that are still worth exploring.
  int64_t LeastOpen(const std::vector<TChild>& children, std::size_t first) const {
    return first < children.size() && children[first].Bound < bestMakespan_ ? children[first].Bound : NoneOpen;
  }

  const TProcessingTimes& times_;
  const TBranchOptions& options_;
  const int machines_;
  std::vector<std::vector<int64_t>> finish_;  // [depth][machine]: the last finish of order_'s first depth jobs
  std::vector<std::vector<int>> rest_;        // [depth]: the jobs not among them
  TJobOrder order_;
  TJobOrder best_;
  int64_t bestMakespan_;
  const long long nodeLimit_;
  long long nodes_ = 0;
  long long nextProgress_ = BranchProgressNodes;
  bool stopped_ = false;
};

}  // namespace

long long DefaultBranchNodes(int jobs, int machines) {
  return std::max<long long>(1, DefaultBranchNodeSteps / (static_cast<long long>(jobs) * machines));
}

TBranchResult BranchAndBound(const TProcessingTimes& times, const TJobOrder& initial, const TBranchOptions& options) {
  return TBranching(times, initial, options).Run();
}
