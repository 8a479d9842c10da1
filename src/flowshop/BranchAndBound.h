#pragma once
// The optimum of a flow shop by branch and bound: orders built from the front, one job
// appended at a time, depth first, the children of a node taken by their bound, least first;
// each node bounded by the machine bounds of its placed jobs' finishes and its jobs still to
// place, and left when that bound reaches the best makespan found. Proves the best optimal
// when it ends within its count of nodes; otherwise gives a lower bound with it.

#include <cstdint>
#include <functional>

#include "flowshop/ProcessingTimes.h"

// About a second for Taillard's 20 × 5 instances on the guest of bench/README.md.
constexpr long long DefaultBranchNodes = 12000000;

// How the search goes so far, as its progress callback sees it.
struct TBranchProgress {
  int64_t BestMakespan;
  long long Nodes;  // bounded so far, of TBranchOptions::Nodes
};

// Called every BranchProgressNodes nodes or so; the search goes on while it returns true.
using TBranchProgressCallback = std::function<bool(const TBranchProgress&)>;
constexpr long long BranchProgressNodes = 65536;

struct TBranchOptions {
  long long Nodes = DefaultBranchNodes;  // partial orders bounded, at most
  TBranchProgressCallback Progress;      // none: the search goes on to its count of nodes
};

struct TBranchResult {
  TJobOrder Order;  // the best found, `initial` unless a shorter one was
  int64_t Makespan;
  bool Proved;         // every order is accounted for: Makespan is the optimum
  int64_t LowerBound;  // no order is shorter: Makespan when proved; otherwise the least bound
                       // of the nodes left open, and at least the root's
  long long Nodes;     // bounded
  bool Stopped;        // by the progress callback
};

// Needs >= 1 job, `initial` an order of all of them, whose makespan is the first upper bound.
TBranchResult BranchAndBound(const TProcessingTimes& times, const TJobOrder& initial,
                             const TBranchOptions& options = {});
