#pragma once
// The optimum of a flow shop by branch and bound: orders built from the front, one job
// appended at a time, depth first, the children of a node taken by their bound, least first,
// ties to the lower job index; each node bounded by the machine bounds of its placed jobs'
// finishes and its jobs still to place, and left when that bound reaches the best makespan
// found, so that only a strictly shorter order replaces the best. Proves the best optimal when
// it ends within its count of nodes; otherwise gives a lower bound with it, and the gap as the
// explanation words it is GapPercentText(Makespan, LowerBound) of export/GapText.h.

#include <cstdint>
#include <functional>
#include <optional>

#include "flowshop/ProcessingTimes.h"

// The count of nodes when none is given: a node's bound takes about n·m steps, so the count
// is DefaultBranchNodeSteps / (n·m), about a second on the guest of bench/README.md: 8 million
// nodes for 20 × 5, 800,000 for 50 × 20.
constexpr long long DefaultBranchNodeSteps = 800000000;
long long DefaultBranchNodes(int jobs, int machines);

// How the search goes so far, as its progress callback sees it.
struct TBranchProgress {
  const TJobOrder& BestOrder;
  int64_t BestMakespan;
  long long Nodes;  // bounded so far
};

// Called every BranchProgressNodes nodes or so; the search goes on while it returns true.
using TBranchProgressCallback = std::function<bool(const TBranchProgress&)>;
constexpr long long BranchProgressNodes = 1024;

struct TBranchOptions {
  std::optional<long long> Nodes;    // partial orders bounded, at most; none: DefaultBranchNodes
  TBranchProgressCallback Progress;  // none: the search goes on to its count of nodes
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
