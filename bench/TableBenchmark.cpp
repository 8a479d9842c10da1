// What lumivor-report does with a job table, from its bytes: the largest table it takes, 500
// jobs on 20 machines, read and scheduled by Palmer, CDS and NEH (the chart's order), and the
// explanation of 10 jobs on 3 machines, every one of the 10! orders tried, as text and JSON.
// A person waits for either at the command line or in the window. Not one of bench/run's
// targets.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "export/TableExplanationText.h"
#include "export/TableJson.h"
#include "jobtable/JobTableReading.h"
#include "tablerun/TableRun.h"

namespace {

// A table as a spreadsheet writes it: a header, then a row per job with times of two decimals
// from 0.01 to 99.99, of a fixed seed so that each run reads the same bytes.
std::string GeneratedTable(int jobs, int machines) {
  std::mt19937 random(20261218);
  std::uniform_int_distribution<int> hundredths(1, 9999);
  std::string table = "Job";
  for (int machine = 1; machine <= machines; ++machine) table += "\tM" + std::to_string(machine);
  for (int job = 1; job <= jobs; ++job) {
    table += "\nJ" + std::to_string(job);
    for (int machine = 0; machine < machines; ++machine) {
      const int time = hundredths(random);
      table += "\t" + std::to_string(time / 100) + "." + std::to_string(time / 10 % 10) + std::to_string(time % 10);
    }
  }
  return table + "\n";
}

TTableRun ReadAndSolve(const std::string& bytes) {
  TTableReading reading = ReadJobTable(bytes, TTableRows::Detect);
  return BuildTableRun(std::move(*reading.Table), std::move(reading.Notes), TFlowShopMethod::Neh);
}

void ReadAndSchedule(benchmark::State& state) {
  const std::string bytes = GeneratedTable(500, 20);
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndSolve(bytes).Run.Makespan);
}

void Explain(benchmark::State& state) {
  const std::string bytes = GeneratedTable(10, 3);
  for (auto _ : state) {
    const TTableRun run = ReadAndSolve(bytes);
    const std::string text = TableExplanationText(run.Table, run.Solution, run.Run.Notes, TLanguage::English);
    const std::string json = TableRunJson(run, TLanguage::English, ",\"explanation\":" + TableExplanationJson(run));
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(json.data());
  }
}

}  // namespace

BENCHMARK(ReadAndSchedule)->Name("table/read-and-schedule-500x20")->Unit(benchmark::kMillisecond);
BENCHMARK(Explain)->Name("table/explain-10x3")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
