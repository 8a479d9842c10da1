/*
 * Runs the registered benchmarks with default flags placed ahead of the caller's, and a console
 * reporter subclass both trims the printed table and records each median. RunSideBySide hands back
 * those medians by name, and PrintRatio writes the lines judged from them.
 */
#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.error_occurred) shown.push_back(run);
      // Only median aggregates are kept; zero iterations are skipped so the division below cannot
      // divide by zero.
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.iterations == 0) continue;
      // Seconds per iteration, e.g. 0.9 s accumulated over 300 iterations gives 0.003.
      medians[run.run_name.str()] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      shown.push_back(run);
    }
    ConsoleReporter::ReportRuns(shown);
  }

  std::map<std::string, double> medians;
};

}  // namespace

std::map<std::string, double> RunSideBySide(int argc, char** argv) {
  // Defaults first, so that the command line may override them.
  std::vector<char*> arguments = {argv[0]};
  char repetitions[] = "--benchmark_repetitions=9";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  arguments.insert(arguments.end(), {repetitions, interleaving, aggregatesOnly});
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Benchmarks left out by a filter have no entry, so callers must check find.
  return reporter.medians;
}

void PrintRatio(const std::string& name, double value, const char* comparison, double target) {
  std::printf("ratio %s %.3f %s %g\n", name.c_str(), value, comparison, target);
  std::fflush(stdout);
}
