// The flow shop's methods on the largest table it takes, 500 jobs on 20 machines, and the trial
// of every order on the most jobs it tries them for, 10, on 3 and on 20 machines. Times from 1 to
// 99 of a fixed seed, so that each run times the same tables; and, for the trial's worst case,
// jobs all alike. And the search and branch and bound at their defaults: the search on 50 × 20,
// branch and bound from the search's best on Taillard's ta001, 20 × 5, and on 50 × 20. Not one of bench/run's targets.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "flowshop/BranchAndBound.h"
#include "flowshop/Cds.h"
#include "flowshop/Enumeration.h"
#include "flowshop/IteratedGreedy.h"
#include "flowshop/Neh.h"
#include "flowshop/Palmer.h"
#include "flowshop/TaillardInstances.h"

namespace {

TProcessingTimes GeneratedTimes(int jobs, int machines) {
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int64_t> time(1, 99);
  TProcessingTimes times(jobs, std::vector<int64_t>(machines));
  for (std::vector<int64_t>& job : times) {
    for (int64_t& value : job) value = time(random);
  }
  return times;
}

void PalmerCdsNeh(benchmark::State& state) {
  const TProcessingTimes times = GeneratedTimes(500, 20);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PalmerOrder(times).Order.data());
    benchmark::DoNotOptimize(CdsOrder(times).Order.data());
    benchmark::DoNotOptimize(NehOrder(times).Order.data());
  }
}

void Neh(benchmark::State& state) {
  const TProcessingTimes times = GeneratedTimes(500, 20);
  for (auto _ : state) benchmark::DoNotOptimize(NehOrder(times).Order.data());
}

void EveryOrder(benchmark::State& state) {
  const TProcessingTimes times = GeneratedTimes(MaxEnumeratedJobs, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(EnumerateOrders(times).Count);
}

// Jobs all alike: every order is optimal, so the trial can leave no branch out.
void EveryOrderOfEqualJobs(benchmark::State& state) {
  const TProcessingTimes times(MaxEnumeratedJobs, std::vector<int64_t>(state.range(0), 50));
  for (auto _ : state) benchmark::DoNotOptimize(EnumerateOrders(times).Count);
}

void IteratedGreedySearch(benchmark::State& state) {
  const TProcessingTimes times = GeneratedTimes(50, 20);
  const TJobOrder neh = NehOrder(times).Order;
  for (auto _ : state) benchmark::DoNotOptimize(IteratedGreedy(times, neh).Makespan);
}

// From the search's best, which it does not prove for either table.
void BranchAndBoundFromTheSearch(benchmark::State& state, const TProcessingTimes& times) {
  const TJobOrder best = IteratedGreedy(times, NehOrder(times).Order).Order;
  for (auto _ : state) {
    const TBranchResult result = BranchAndBound(times, best);
    state.counters["nodes"] = static_cast<double>(result.Nodes);
  }
}

void BranchAndBoundTa001(benchmark::State& state) {
  const TTaillardInstance& ta001 = TaillardTwentyByFive().front();
  BranchAndBoundFromTheSearch(state, TaillardTimes(ta001.Jobs, ta001.Machines, ta001.TimeSeed));
}

void BranchAndBound50x20(benchmark::State& state) { BranchAndBoundFromTheSearch(state, GeneratedTimes(50, 20)); }

}  // namespace

BENCHMARK(PalmerCdsNeh)->Name("flowshop/palmer-cds-neh-500x20")->Unit(benchmark::kMillisecond);
BENCHMARK(Neh)->Name("flowshop/neh-500x20")->Unit(benchmark::kMillisecond);
BENCHMARK(EveryOrder)->Name("flowshop/every-order-10")->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(EveryOrderOfEqualJobs)->Name("flowshop/every-order-10-equal")->Arg(3)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(IteratedGreedySearch)->Name("flowshop/iterated-greedy-50x20")->Unit(benchmark::kMillisecond);
BENCHMARK(BranchAndBoundTa001)->Name("flowshop/branch-and-bound-ta001")->Unit(benchmark::kMillisecond);
BENCHMARK(BranchAndBound50x20)->Name("flowshop/branch-and-bound-50x20")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
