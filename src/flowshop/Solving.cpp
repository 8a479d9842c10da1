#include "flowshop/Solving.h"

#include <utility>

#include "flowshop/Enumeration.h"

namespace {

// The outcome of the method that Methods lists first among those of least makespan.
const TMethodOutcome& LeastMakespan(const std::vector<TMethodOutcome>& methods) {
  const TMethodOutcome* least = &methods.front();
  for (const TMethodOutcome& outcome : methods) {
    if (outcome.Makespan < least->Makespan) least = &outcome;
  }
  return *least;
}

std::vector<TMethodOutcome> Outcomes(const TProcessingTimes& times, const TFlowShopSolution& solution) {
  std::vector<TMethodOutcome> methods;
  const auto add = [&](TFlowShopMethod method, const TJobOrder& order) {
    methods.push_back({method, order, MakespanOf(times, order)});
  };
  if (solution.Johnson) add(TFlowShopMethod::Johnson, solution.Johnson->Order);
  if (solution.JohnsonThree) add(TFlowShopMethod::JohnsonThree, solution.JohnsonThree->Johnson.Order);
  add(TFlowShopMethod::Palmer, solution.Palmer.Order);
  add(TFlowShopMethod::Cds, solution.Cds.Order);
  add(TFlowShopMethod::Neh, solution.Neh.Order);
  return methods;
}

// The order the proof rests on, where the machines and the condition give one without trying
// every order.
const TJobOrder* ProvedOrder(const TFlowShopSolution& solution) {
  if (solution.Johnson) return &solution.Johnson->Order;
  if (solution.JohnsonThree && solution.JohnsonThree->Holds()) return &solution.JohnsonThree->Johnson.Order;
  return nullptr;
}

TOptimum OptimumOf(const TProcessingTimes& times, const TFlowShopSolution& solution) {
  if (JobCountOf(times) <= MaxEnumeratedJobs) {
    TEnumeration every = EnumerateOrders(times);
    return {every.Makespan, true, every.Count, std::move(every.First)};
  }
  if (const TJobOrder* proved = ProvedOrder(solution)) return {MakespanOf(times, *proved), true, std::nullopt, {}};
  return {LeastMakespan(solution.Methods).Makespan, false, std::nullopt, {}};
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
    case TFlowShopMethod::Best:
      break;
  }
  if (const TJobOrder* proved = ProvedOrder(solution)) return *proved;
  if (!solution.Optimum.First.empty()) return solution.Optimum.First.front();
  return LeastMakespan(solution.Methods).Order;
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

TFlowShopSolution SolveFlowShop(const TProcessingTimes& times, TFlowShopMethod method) {
  const int machines = MachineCountOf(times);
  TFlowShopSolution solution{};
  solution.Method = method;
  solution.LowerBound = MachineLowerBound(times);
  if (machines == 2) solution.Johnson = JohnsonOrder(FirstTwoMachines(times));
  if (machines == 3) solution.JohnsonThree = JohnsonThreeMachines(times);
  solution.Palmer = PalmerOrder(times);
  solution.Cds = CdsOrder(times);
  solution.Neh = NehOrder(times);
  solution.Methods = Outcomes(times, solution);
  solution.Optimum = OptimumOf(times, solution);
  solution.Schedule = ScheduleInOrder(times, ChartOrder(solution));
  return solution;
}

bool OptimumIsKnown(const TFlowShopSolution& solution) {
  return solution.Optimum.Proved || solution.Optimum.Makespan == solution.LowerBound;
}
