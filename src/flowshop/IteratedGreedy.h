#pragma once
// Ruiz and Stützle's iterated greedy search for an order of short makespan. From a start (NEH's
// order), again and again: some jobs taken out at random and put back one by one where the
// makespan is least; then each job in turn, in a random order, moved to its best place while
// that shortens the makespan; the result kept if shorter, and if longer only by chance, as
// simulated annealing keeps one; the best order seen kept apart.
//
// The work is counted in job insertions evaluated: each is one job tried at every position of
// an order of the others, by InsertionMakespans, and costs about n·m steps. A seed, an effort
// and a table give the same order everywhere: the random numbers are the program's own and the
// chance of keeping a longer order is worked out in integers.

#include <cstdint>
#include <functional>

#include "flowshop/ProcessingTimes.h"

// Jobs taken out at each step.
constexpr int SearchRemovedJobs = 4;

// About a second for 50 jobs on 20 machines on the guest of bench/README.md; a larger table
// takes longer in proportion to n·m.
constexpr long long DefaultSearchEffort = 200000;

// How the search goes so far, as its progress callback sees it.
struct TSearchProgress {
  const TJobOrder& BestOrder;
  int64_t BestMakespan;
  long long Insertions;  // evaluated so far, of TSearchOptions::Effort
};

// Called every SearchProgressInsertions insertions; the search goes on while it returns true.
using TSearchProgressCallback = std::function<bool(const TSearchProgress&)>;
constexpr long long SearchProgressInsertions = 256;

struct TSearchOptions {
  uint64_t Seed = 1;
  long long Effort = DefaultSearchEffort;  // job insertions evaluated, at most
  TSearchProgressCallback Progress;        // none: the search goes on to its effort
};

struct TSearchResult {
  TJobOrder Order;  // the best seen, the first of its makespan
  int64_t Makespan;
  long long Insertions;  // evaluated
  long long Iterations;  // steps of removing, reinserting and the local search, completed
  bool Stopped;          // by the progress callback
};

// Needs >= 1 job, `start` an order of all of them, n·m below 2^26 and all the times together
// below 2^62, as every job table is. Every insertion takes the first position of
// least makespan; the local search moves a job only where that is strictly shorter. The result
// is never worse than `start`.
TSearchResult IteratedGreedy(const TProcessingTimes& times, const TJobOrder& start, const TSearchOptions& options = {});
