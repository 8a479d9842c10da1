// What lumivor-report --explain --json computes and writes for nine parts, the most a data
// file holds: the simulation recorded, every one of the 9! = 362,880 orders tried, and the
// text and JSON written. A person waits for it at the command line, so it must take well
// under a second. Not one of bench/run's targets.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/Explanation.h"
#include "export/ExplanationText.h"
#include "export/RunJson.h"
#include "input/SourceFile.h"
#include "model/TableStates.h"
#include "model/Tables.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

void ExplainNineParts(benchmark::State& state) {
  PrepareTablesForRun();
  if (const char* failure = LoadSourceFile(LUMIVOR_NINE_PARTS_DATA)) {
    std::fprintf(stderr, "%s: %s\n", LUMIVOR_NINE_PARTS_DATA, failure);
    std::exit(1);
  }
  TPart read[PartCapacity];
  std::copy(std::begin(Parts), std::end(Parts), read);
  for (auto _ : state) {
    ReleaseMachineLines();  // the tables as the reading left them, for each build
    PrepareTablesForRun();
    std::copy(std::begin(read), std::end(read), Parts);
    const TScheduleRun run = BuildScheduleRun({});
    const TExplanation explanation = ExplainRun(run);
    const std::string text = ExplanationText(run, explanation, TLanguage::English);
    const std::string json = ExplanationJson(run, explanation);
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(json.data());
  }
  ReleaseMachineLines();
}

}  // namespace

BENCHMARK(ExplainNineParts)->Name("explain/nine-parts")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
