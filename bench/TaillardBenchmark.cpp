// Taillard's ten instances of 20 jobs on 5 machines: each written as a table file
// (tab-separated, a job per row) into the folder given, if one is, and scheduled by NEH and by
// the whole chain, NEH, the iterated greedy search at its default effort and branch and bound
// at its default count of nodes. For each instance: the makespans and how far above the
// published optimum, branch and bound's lower bound, its gap and whether it proved its best
// optimal, and the time the chain took; then the means. Run by bench/taillard.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "export/GapText.h"
#include "flowshop/BranchAndBound.h"
#include "flowshop/IteratedGreedy.h"
#include "flowshop/Neh.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/TaillardInstances.h"

namespace {

// As lumivor-report --table reads it: a header naming the machines, then a row per job, its
// name and its times.
void WriteTable(const std::string& path, const TProcessingTimes& times) {
  std::ofstream file(path);
  file << "Job";
  for (int machine = 1; machine <= MachineCountOf(times); ++machine) file << "\tM" << machine;
  file << '\n';
  for (std::size_t job = 0; job < times.size(); ++job) {
    file << 'J' << job + 1;
    for (const int64_t time : times[job]) file << '\t' << time;
    file << '\n';
  }
}

// How far a makespan lies above the optimum, in millionths of it, rounded down.
int64_t PartsPerMillionAbove(int64_t makespan, int64_t optimum) { return (makespan - optimum) * 1000000 / optimum; }

// Millionths as per cent with two decimals.
std::string PerCent(int64_t partsPerMillion) {
  const int64_t hundredths = partsPerMillion / 100;
  return std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100);
}

// Milliseconds with one decimal, from microseconds.
std::string Milliseconds(int64_t microseconds) {
  return std::to_string(microseconds / 1000) + "." + std::to_string(microseconds % 1000 / 100);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "";
  int64_t nehAbove = 0, bestAbove = 0, microsecondsSum = 0, slowest = 0;
  int proved = 0;
  std::printf("instance  optimum   neh  above %%    ig   bnb  above %%  lower  gap %%  proved     nodes  time ms\n");
  for (const TTaillardInstance& instance : TaillardTwentyByFive()) {
    const TProcessingTimes times = TaillardTimes(instance.Jobs, instance.Machines, instance.TimeSeed);
    if (!folder.empty()) WriteTable(folder + "/" + instance.Name + ".tsv", times);
    const auto start = std::chrono::steady_clock::now();
    const TJobOrder neh = NehOrder(times).Order;
    const TSearchResult search = IteratedGreedy(times, neh);
    const TBranchResult branch = BranchAndBound(times, search.Order);
    const int64_t microseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    const int64_t nehMakespan = MakespanOf(times, neh);
    const int64_t nehPpm = PartsPerMillionAbove(nehMakespan, instance.Optimum);
    const int64_t bestPpm = PartsPerMillionAbove(branch.Makespan, instance.Optimum);
    std::printf("%-8s  %7lld  %4lld  %7s  %4lld  %4lld  %7s  %5lld  %5s  %-6s  %8lld  %7s\n", instance.Name,
                static_cast<long long>(instance.Optimum), static_cast<long long>(nehMakespan), PerCent(nehPpm).c_str(),
                static_cast<long long>(search.Makespan), static_cast<long long>(branch.Makespan),
                PerCent(bestPpm).c_str(), static_cast<long long>(branch.LowerBound),
                GapPercentText(branch.Makespan, branch.LowerBound).c_str(), branch.Proved ? "yes" : "no", branch.Nodes,
                Milliseconds(microseconds).c_str());
    nehAbove += nehPpm;
    bestAbove += bestPpm;
    microsecondsSum += microseconds;
    slowest = std::max(slowest, microseconds);
    proved += branch.Proved;
  }
  const int64_t count = static_cast<int64_t>(TaillardTwentyByFive().size());
  std::printf("mean: neh %s %%, best %s %% above the optima; proved %d of %lld; time %s ms, slowest %s ms\n",
              PerCent(nehAbove / count).c_str(), PerCent(bestAbove / count).c_str(), proved,
              static_cast<long long>(count), Milliseconds(microsecondsSum / count).c_str(),
              Milliseconds(slowest).c_str());
}
