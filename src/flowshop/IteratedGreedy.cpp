#include "flowshop/IteratedGreedy.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "flowshop/FixedPointExp.h"
#include "flowshop/InsertionMakespans.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/RandomNumbers.h"

namespace {

// An order with its makespan.
struct TScoredOrder {
  TJobOrder Order;
  int64_t Makespan;
};

class TIteratedGreedy {
 public:
  TIteratedGreedy(const TProcessingTimes& times, const TSearchOptions& options)
      : times_(times), options_(options), random_(options.Seed) {
    for (const std::vector<int64_t>& job : times) total_ = std::accumulate(job.begin(), job.end(), total_);
  }

  TSearchResult Run(const TJobOrder& start) {
    TScoredOrder current{start, MakespanOf(times_, start)};
    best_ = current;
    LocalSearch(current);
    long long iterations = 0;
    while (!OutOfWork()) {
      TScoredOrder candidate = current;
      if (!DestroyAndRebuild(candidate)) break;
      LocalSearch(candidate);
      if (OutOfWork()) break;
      if (candidate.Makespan < current.Makespan || Accepted(candidate.Makespan - current.Makespan))
        current = std::move(candidate);
      ++iterations;
    }
    return {best_.Order, best_.Makespan, insertions_, iterations, stopped_};
  }

 private:
  bool OutOfWork() const { return stopped_ || insertions_ >= options_.Effort; }

  // Counts one insertion about to be evaluated, telling the progress callback now and then;
  // false once the effort is spent or the callback stopped the search.
  bool Spend() {
    if (OutOfWork()) return false;
    if (options_.Progress && insertions_ % SearchProgressInsertions == 0 && insertions_ > 0 &&
        !options_.Progress({best_.Order, best_.Makespan, insertions_})) {
      stopped_ = true;
      return false;
    }
    ++insertions_;
    return true;
  }

  // `job` put where `order`'s makespan is least, the first such position; its makespan, or
  // none when no work is left, `order` then unchanged.
  std::optional<int64_t> InsertBest(TJobOrder& order, int job) {
    if (!Spend()) return std::nullopt;
    const std::vector<int64_t> makespans = InsertionMakespans(times_, order, job);
    const auto least = std::min_element(makespans.begin(), makespans.end());
    order.insert(order.begin() + (least - makespans.begin()), job);
    return *least;
  }

  // Takes SearchRemovedJobs jobs out at random and puts them back in the order taken; false
  // when the work ran out on the way, the order then incomplete.
  bool DestroyAndRebuild(TScoredOrder& scored) {
    TJobOrder removed;
    const int count = std::min<int>(SearchRemovedJobs, static_cast<int>(scored.Order.size()));
    for (int taken = 0; taken < count; ++taken) {
      const auto position = random_.Between(0, static_cast<int64_t>(scored.Order.size()) - 1);
      removed.push_back(scored.Order[position]);
      scored.Order.erase(scored.Order.begin() + position);
    }
    for (const int job : removed) {
      const std::optional<int64_t> makespan = InsertBest(scored.Order, job);
      if (!makespan) return false;
      scored.Makespan = *makespan;
    }
    return true;
  }

  // Each job in turn, in a random order, taken out and put at its best place when that is
  // strictly shorter; again until a round shortens nothing or the work runs out. The order
  // stays whole throughout, and each shorter one counts at once as the best so far if it is.
  void LocalSearch(TScoredOrder& scored) {
    bool shortened = true;
    while (shortened) {
      shortened = false;
      for (const int job : Shuffled(scored.Order)) {
        TJobOrder moved = scored.Order;
        moved.erase(std::find(moved.begin(), moved.end(), job));
        const std::optional<int64_t> makespan = InsertBest(moved, job);
        if (!makespan) return;
        if (*makespan < scored.Makespan) {
          scored = {std::move(moved), *makespan};
          Consider(scored);
          shortened = true;
        }
      }
    }
  }

  void Consider(const TScoredOrder& scored) {
    if (scored.Makespan < best_.Makespan) best_ = scored;
  }

  // Fisher and Yates's shuffle by the search's own random numbers.
  TJobOrder Shuffled(TJobOrder jobs) {
    for (std::size_t last = jobs.size(); last > 1; --last)
      std::swap(jobs[last - 1], jobs[random_.Between(0, static_cast<int64_t>(last) - 1)]);
    return jobs;
  }

  // Whether to keep an order `longer` than the current one, with the chance e^(−longer/T),
  // T = 0.4 · total / (n · m · 10) = total / (25 · n · m): a draw of 32 bits below e^(−longer/T)
  // in fixed point. An order as long is always kept.
  bool Accepted(int64_t longer) {
    if (longer == 0) return true;
    // Beyond the total, longer/T is at least 25 · n · m, and the chance nothing.
    if (longer >= total_) return false;
    const uint64_t scale = 25 * times_.size() * static_cast<uint64_t>(MachineCountOf(times_));
    const uint64_t chance =
        FixedPointExpOfNegative(FixedPointRatio(static_cast<uint64_t>(longer), scale, static_cast<uint64_t>(total_)));
    return random_.Next() / FixedPointOne < chance;
  }

  const TProcessingTimes& times_;
  const TSearchOptions& options_;
  TRandomNumbers random_;
  int64_t total_ = 0;  // of all the times
  TScoredOrder best_;
  long long insertions_ = 0;
  bool stopped_ = false;
};

}  // namespace

TSearchResult IteratedGreedy(const TProcessingTimes& times, const TJobOrder& start, const TSearchOptions& options) {
  return TIteratedGreedy(times, options).Run(start);
}
