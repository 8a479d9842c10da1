// The chart's redraw of nine parts, the most it shows, at the window's designed size and on a
// large screen, against the floor of one pass over the same bitmap: a bare FillRect. Both
// sides draw on a picture that already has its size, as at every redraw but the first.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "SideBySide.h"
#include "canvas/Canvas.h"
#include "chart/GanttChart.h"
#include "input/SourceFile.h"
#include "model/ScheduleRun.h"
#include "model/TableStates.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

struct ChartSize {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

constexpr ChartSize Sizes[] = {{858, 457}, {3840, 2160}};

// The run the main window keeps once it has read its data file.
TScheduleRun LoadSchedule(const char* dataFile) {
  ReleaseMachineLines();
  PrepareTablesForRun();
  if (const char* failure = LoadSourceFile(dataFile)) {
    std::fprintf(stderr, "%s: %s\n", dataFile, failure);
    std::exit(1);
  }
  return BuildScheduleRun({});
}

void RedrawChart(benchmark::State& state, ChartSize size) {
  const TScheduleRun run = LoadSchedule(LUMIVOR_NINE_PARTS_DATA);
  TBitmap picture(size.width, size.height);
  const TRect client{0, 0, size.width, size.height};
  DrawGanttChart(picture, size.width, size.height, client, run);  // rasterises the glyphs once
  for (auto _ : state) {
    DrawGanttChart(picture, size.width, size.height, client, run);
    benchmark::ClobberMemory();
  }
}

void FillBitmap(benchmark::State& state, ChartSize size) {
  TBitmap bitmap(size.width, size.height);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush.Color = clGray;
  for (auto _ : state) {
    canvas.FillRect(TRect{0, 0, size.width, size.height});
    benchmark::ClobberMemory();
  }
}

std::string ChartName(ChartSize size) { return "chart/nine-parts/" + size.Name(); }
std::string FillName(ChartSize size) { return "fill/" + size.Name(); }

}  // namespace

int main(int argc, char** argv) {
  for (const ChartSize size : Sizes) {
    benchmark::RegisterBenchmark(FillName(size).c_str(), FillBitmap, size)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(ChartName(size).c_str(), RedrawChart, size)->Unit(benchmark::kMicrosecond);
  }
  const auto medians = RunSideBySide(argc, argv);
  for (const ChartSize size : Sizes) {
    const auto chart = medians.find(ChartName(size));
    const auto fill = medians.find(FillName(size));
    if (chart == medians.end() || fill == medians.end()) continue;  // left out by a filter
    PrintRatio("redraw-nine-parts-" + size.Name(), chart->second / fill->second, "<=", 1.8);
  }
  ReleaseMachineLines();
  return 0;
}
