/*
 * Assembles a solution in a fixed order of stages. HeuristicsSolved runs the cheap methods, and
 * RunStages adds the search from NEH's order, then branch and bound from the search's best.
 * Complete then derives the outcomes, the optimum and the charted schedule from whatever ran.
 * SolveFlowShop chooses which stages run, and ResumeSolving and SolutionOfStages end through the
 * same Complete, so each way of solving yields the same shape. Enumeration size and ProvedOrder
 * decide when the costly stages can be skipped.
 */
#include "flowshop/Solving.h"

#include <utility>

#include "flowshop/Enumeration.h"

namespace {

// The outcome of the method that Methods lists first among those of least makespan.
const TMethodOutcome& LeastMakespan(const std::vector<TMethodOutcome>& methods) {
  // Methods is never empty here, because Outcomes always adds Palmer, CDS and NEH.
  const TMethodOutcome* least = &methods.front();
  for (const TMethodOutcome& outcome : methods) {
    // The strict comparison keeps the earliest of equal makespans.
    if (outcome.Makespan < least->Makespan) least = &outcome;
  }
  return *least;
}

std::vector<TMethodOutcome> Outcomes(const TProcessingTimes& times, const TFlowShopSolution& solution) {
  std::vector<TMethodOutcome> methods;
  const auto add = [&](TFlowShopMethod method, const TJobOrder& order) {
    methods.push_back({method, order, MakespanOf(times, order)});
  };
  // Every order is re-timed by MakespanOf, so all outcomes are measured the same way.
  if (solution.Johnson) add(TFlowShopMethod::Johnson, solution.Johnson->Order);
  if (solution.JohnsonThree) add(TFlowShopMethod::JohnsonThree, solution.JohnsonThree->Johnson.Order);
  add(TFlowShopMethod::Palmer, solution.Palmer.Order);
  add(TFlowShopMethod::Cds, solution.Cds.Order);
  add(TFlowShopMethod::Neh, solution.Neh.Order);
  if (solution.Search) add(TFlowShopMethod::Ig, solution.Search->Order);
  if (solution.Branch) add(TFlowShopMethod::Bnb, solution.Branch->Order);
  return methods;
}

// The order the proof rests on, where the machines and the condition give one without trying
// every order.
const TJobOrder* ProvedOrder(const TFlowShopSolution& solution) {
  if (solution.Johnson) return &solution.Johnson->Order;
  // The three-machine order proves nothing unless its dominance condition holds.
  if (solution.JohnsonThree && solution.JohnsonThree->Holds()) return &solution.JohnsonThree->Johnson.Order;
  return nullptr;
}

// A proved optimum is its own lower bound.
TOptimum OptimumOf(const TProcessingTimes& times, const TFlowShopSolution& solution) {
  // Small instances are enumerated outright. This gives the optimum, the count of orders and the
  // first optimal orders, even where a proved order also exists.
  if (JobCountOf(times) <= MaxEnumeratedJobs) {
    TEnumeration every = EnumerateOrders(times);
    return {every.Makespan, true, every.Makespan, every.Count, std::move(every.First)};
  }
  if (const TJobOrder* proved = ProvedOrder(solution)) {
    const int64_t makespan = MakespanOf(times, *proved);
    // The proved order's makespan is both the optimum and its own lower bound.
    return {makespan, true, makespan, std::nullopt, {}};
  }
  const bool proved = solution.Branch && solution.Branch->Proved;
  const int64_t bound = solution.Branch ? solution.Branch->LowerBound : solution.LowerBound;
  // Without a proof, the optimum is the best makespan any method reached.
  return {LeastMakespan(solution.Methods).Makespan, proved, bound, std::nullopt, {}};
}

// Whether Best needs the search and branch and bound: no enumeration, Johnson or
// three-machine condition proves the optimum.
bool BestSearches(const TProcessingTimes& times, const TFlowShopSolution& solution) {
  return JobCountOf(times) > MaxEnumeratedJobs && ProvedOrder(solution) == nullptr;
}

// The search from NEH's order, then for `branch` branch and bound from the search's best,
// unless the callback stopped the search.
void RunStages(const TProcessingTimes& times, bool branch, const TSolvingOptions& options,
               TFlowShopSolution& solution) {
  // The callback is wrapped for each stage so it reports in one common form. It captures options
  // by reference, which outlives the call it is passed to.
  TSearchOptions search{options.Seed, options.Effort, {}};
  if (options.Progress) {
    search.Progress = [&](const TSearchProgress& now) {
      return options.Progress({TSolvingStage::Search, now.BestMakespan, now.Insertions, options.Effort});
    };
  }
  solution.Search = IteratedGreedy(times, solution.Neh.Order, search);
  solution.Stopped = solution.Search->Stopped;
  // A stopped search leaves Branch empty. ChartOrder and SolutionOfStages read that as stopped in
  // the search.
  if (!branch || solution.Stopped) return;
  // Without a node limit in the options, the limit comes from the job and machine counts.
  const long long nodes = options.Nodes.value_or(DefaultBranchNodes(JobCountOf(times), MachineCountOf(times)));
  TBranchOptions bound{nodes, {}};
  if (options.Progress) {
    bound.Progress = [&](const TBranchProgress& now) {
      return options.Progress({TSolvingStage::BranchAndBound, now.BestMakespan, now.Nodes, nodes});
    };
  }
  solution.Branch = BranchAndBound(times, solution.Search->Order, bound);
  solution.Stopped = solution.Branch->Stopped;
}

TJobOrder ChartOrder(const TFlowShopSolution& solution) {
  switch (solution.Method) {
    case TFlowShopMethod::Johnson:
      return solution.Johnson->Order;
    case TFlowShopMethod::JohnsonThree:
      return solution.JohnsonThree->Johnson.Order;
    case TFlowShopMethod::Palmer:
      return solution.Palmer.Order;
    case TFlowShopMethod::Cds:
      return solution.Cds.Order;
    case TFlowShopMethod::Neh:
      return solution.Neh.Order;
    case TFlowShopMethod::Ig:
      return solution.Search->Order;
    case TFlowShopMethod::Bnb:
      // Stopped in the search, the search's best.
      return solution.Branch ? solution.Branch->Order : solution.Search->Order;
    case TFlowShopMethod::Best:
      break;
  }
  // Best falls back in three steps: a proved order, else the first enumerated optimum, else the
  // method with the least makespan.
  if (const TJobOrder* proved = ProvedOrder(solution)) return *proved;
  if (!solution.Optimum.First.empty()) return solution.Optimum.First.front();
  return LeastMakespan(solution.Methods).Order;
}

// The solution as far as the heuristics go: every stage before the search.
TFlowShopSolution HeuristicsSolved(const TProcessingTimes& times, TFlowShopMethod method, uint64_t seed) {
  const int machines = MachineCountOf(times);
  // The solution is value-initialised, so Stopped starts false and both optional stages start
  // empty.
  TFlowShopSolution solution{};
  solution.Method = method;
  solution.Seed = seed;
  // The machine bound is computed for every instance, so OptimumOf has a bound even when branch
  // and bound never runs.
  solution.LowerBound = MachineLowerBound(times);
  // At most one of these runs, chosen by machine count. Outcomes and ProvedOrder check which one
  // is present.
  if (machines == 2) solution.Johnson = JohnsonOrder(FirstTwoMachines(times));
  if (machines == 3) solution.JohnsonThree = JohnsonThreeMachines(times);
  solution.Palmer = PalmerOrder(times);
  solution.Cds = CdsOrder(times);
  solution.Neh = NehOrder(times);
  return solution;
}

// The outcomes, the optimum and the chart's schedule, from the stages that ran.
void Complete(const TProcessingTimes& times, TFlowShopSolution& solution) {
  // The order matters: OptimumOf reads Methods when nothing is proved, and ChartOrder reads both
  // Optimum.First and Methods.
  solution.Methods = Outcomes(times, solution);
  solution.Optimum = OptimumOf(times, solution);
  solution.Schedule = ScheduleInOrder(times, ChartOrder(solution));
}

}  // namespace

bool MethodApplies(TFlowShopMethod method, int machines) {
  switch (method) {
    case TFlowShopMethod::Johnson:
      return machines == 2;
    case TFlowShopMethod::JohnsonThree:
      return machines == 3;
    default:
      return true;
  }
}

TFlowShopSolution SolveFlowShop(const TProcessingTimes& times, TFlowShopMethod method, const TSolvingOptions& options) {
  TFlowShopSolution solution = HeuristicsSolved(times, method, options.Seed);
  // Ig and Bnb always run the search, even on small or proved instances. Best runs it only where
  // BestSearches finds no proof.
  if (method == TFlowShopMethod::Ig || method == TFlowShopMethod::Bnb) {
    RunStages(times, method == TFlowShopMethod::Bnb, options, solution);
  } else if (method == TFlowShopMethod::Best && BestSearches(times, solution)) {
    if (options.StopBeforeSearch) {
      // The solution is marked stopped with no stage run, so ResumeSolving can pick up at the
      // search.
      solution.Stopped = true;
    } else {
      RunStages(times, true, options, solution);
    }
  }
  Complete(times, solution);
  return solution;
}

TFlowShopSolution ResumeSolving(const TProcessingTimes& times, TFlowShopSolution stopped,
                                const TSolvingOptions& options) {
  // Stopped is cleared first. RunStages then sets it from the stages it runs, reusing the
  // heuristics already held in stopped.
  stopped.Stopped = false;
  RunStages(times, true, options, stopped);
  Complete(times, stopped);
  return stopped;
}

TFlowShopSolution SolutionOfStages(const TProcessingTimes& times, TFlowShopMethod method, uint64_t seed,
                                   TSolvingStages stages) {
  TFlowShopSolution solution = HeuristicsSolved(times, method, seed);
  solution.Search = std::move(stages.Search);
  solution.Branch = std::move(stages.Branch);
  // Branch runs only after an unstopped search, so its flag decides. With neither stage present,
  // the solution is not stopped.
  solution.Stopped = solution.Branch ? solution.Branch->Stopped : solution.Search && solution.Search->Stopped;
  Complete(times, solution);
  return solution;
}

bool OptimumIsKnown(const TFlowShopSolution& solution) {
  // The optimum is also known when the best makespan meets the lower bound, for example a makespan
  // of 96 against a bound of 96.
  return solution.Optimum.Proved || solution.Optimum.Makespan == solution.Optimum.LowerBound;
}
