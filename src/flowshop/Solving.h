#pragma once
// A flow shop solved by every method that applies to it, with the schedule of the order the
// chart shows and the optimum as far as it is known. Beyond the sizes whose optimum is proved
// outright, the search and branch and bound run after NEH, each from the best before it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "flowshop/BranchAndBound.h"
#include "flowshop/Cds.h"
#include "flowshop/IteratedGreedy.h"
#include "flowshop/Johnson.h"
#include "flowshop/JohnsonThree.h"
#include "flowshop/Neh.h"
#include "flowshop/Palmer.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/ProcessingTimes.h"

// Numbered as the page numbers them: new methods go at the end.
enum class TFlowShopMethod { Johnson, JohnsonThree, Palmer, Cds, Neh, Best, Ig, Bnb };

// Johnson needs 2 machines, JohnsonThree 3; the rest any.
bool MethodApplies(TFlowShopMethod method, int machines);

struct TMethodOutcome {
  TFlowShopMethod Method;
  TJobOrder Order;
  int64_t Makespan;
};

struct TOptimum {
  int64_t Makespan;
  bool Proved;         // enumerated; or Johnson with 2 machines; or 3 machines with the condition holding; or by
                       // branch and bound
  int64_t LowerBound;  // no order is shorter: the makespan where proved, else branch and bound's where it ran, else the
                       // machine bound
  std::optional<long long> Count;  // only when every order was tried
  std::vector<TJobOrder> First;    // only when every order was tried
};

struct TFlowShopSolution {
  TFlowShopMethod Method;                     // as asked
  TFlowSchedule Schedule;                     // of the chart's order under Method
  int64_t LowerBound;                         // the machine bound, MachineLowerBound
  std::optional<TJohnsonResult> Johnson;      // two machines
  std::optional<TJohnsonThree> JohnsonThree;  // three machines
  TPalmerResult Palmer;
  TCdsResult Cds;
  TNehResult Neh;
  uint64_t Seed;                        // of the search, as the options gave it
  std::optional<TSearchResult> Search;  // where the search ran, from NEH's order
  std::optional<TBranchResult> Branch;  // where branch and bound ran, from the search's best
  // Every method that applies, in the order johnson, johnson3, palmer, cds, neh, then ig and bnb
  // where they ran.
  std::vector<TMethodOutcome> Methods;
  TOptimum Optimum;
  bool Stopped;  // by the progress callback: the search or branch and bound gave what it had found
};

// The stage a progress callback is told of.
enum class TSolvingStage { Search, BranchAndBound };

struct TSolvingProgress {
  TSolvingStage Stage;
  int64_t BestMakespan;  // so far, of the stage
  long long Done;        // job insertions of the search, nodes of branch and bound
  long long Of;          // the effort, or the count of nodes
};

// Called as the stages run; they go on while it returns true.
using TSolvingProgressCallback = std::function<bool(const TSolvingProgress&)>;

struct TSolvingOptions {
  uint64_t Seed = 1;                       // of the search
  long long Effort = DefaultSearchEffort;  // of the search, in job insertions
  std::optional<long long> Nodes;          // of branch and bound; none: DefaultBranchNodes
  TSolvingProgressCallback Progress;       // none: every stage runs to its end
  // Best stops where its search would begin, as if stopped there at once: a chart to show at
  // once while the whole solve goes on elsewhere. Only for Best.
  bool StopBeforeSearch = false;
};

// Needs MethodApplies(method, machines). The chart's order is the method's own (JohnsonThree's
// also where its condition fails; Ig the search's best; Bnb branch and bound's, or the
// search's where it was stopped before branch and bound); for Best, Johnson's with 2
// machines, Johnson's three-machine order where its condition holds, otherwise the first
// optimal order where every order was tried, else the methods' least makespan, ties to the
// one listed first. Every order is tried up to MaxEnumeratedJobs jobs. The search runs for
// Ig and Bnb, and for Best where nothing above proves the optimum; branch and bound after it
// for Bnb and there for Best. Stopped by the callback, or before the search by the options,
// no later stage runs.
TFlowShopSolution SolveFlowShop(const TProcessingTimes& times, TFlowShopMethod method,
                                const TSolvingOptions& options = {});

// Goes on with a solution that StopBeforeSearch stopped, from its search: the solution that
// SolveFlowShop gives of the same times with the same options, less StopBeforeSearch, without
// the methods before the search run again.
TFlowShopSolution ResumeSolving(const TProcessingTimes& times, TFlowShopSolution stopped,
                                const TSolvingOptions& options = {});

// What the search and branch and bound found in a solve: none where they did not run.
struct TSolvingStages {
  std::optional<TSearchResult> Search;
  std::optional<TBranchResult> Branch;
};

// The solution that SolveFlowShop(times, method, options) gives when its stages, run elsewhere
// (the page runs them in a worker), found `stages`, options.Seed being `seed`: the same
// solution, without running them again. Ig and Bnb need stages.Search.
TFlowShopSolution SolutionOfStages(const TProcessingTimes& times, TFlowShopMethod method, uint64_t seed,
                                   TSolvingStages stages);

// Whether the optimum's makespan is known to be optimal: proved by the solution, or reached
// by its lower bound, which no order goes below.
bool OptimumIsKnown(const TFlowShopSolution& solution);
