// The chart's redraw at the window's designed size and on a large screen, against the floor
// of one pass over the same bitmap: a bare FillRect. The seed's chart and the readable one
// draw nine parts, the most a data file holds; the readable one also draws a run of 20
// machines and 500 parts on the large screen, judged by its own time against a frame of
// 60 Hz. Every side draws on a picture that already has its size, as at every redraw but the
// first.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GeneratedRun.h"
#include "SideBySide.h"
#include "canvas/Canvas.h"
#include "chart/GanttChart.h"
#include "export/ChartPictures.h"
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

constexpr ChartSize Small{858, 457};
constexpr ChartSize Large{3840, 2160};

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

TScheduleRun NineParts() { return LoadSchedule(LUMIVOR_NINE_PARTS_DATA); }
TScheduleRun ManyMachines() { return GeneratedRun(20, 500, 20261218); }

void RedrawChart(benchmark::State& state, ChartSize size) {
  const TScheduleRun run = NineParts();
  TBitmap picture(size.width, size.height);
  const TRect client{0, 0, size.width, size.height};
  DrawGanttChart(picture, size.width, size.height, client, run);  // rasterises the glyphs once
  for (auto _ : state) {
    DrawGanttChart(picture, size.width, size.height, client, run);
    benchmark::ClobberMemory();
  }
}

// The readable chart laid out and painted at the screen's pixels, as the window draws it.
void RedrawReadableChart(benchmark::State& state, ChartSize size, TScheduleRun (*makeRun)()) {
  const TScheduleRun run = makeRun();
  const TChartView view{size.width, size.height, 1, TChartStyle::Readable};
  TBitmap picture(0, 0);
  DrawChartView(view, run, picture, nullptr);  // sizes the picture and rasterises the glyphs once
  for (auto _ : state) {
    DrawChartView(view, run, picture, nullptr);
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
std::string ReadableName(const std::string& run, ChartSize size) { return "readable/" + run + "/" + size.Name(); }
std::string FillName(ChartSize size) { return "fill/" + size.Name(); }

// What bench/run judges: a benchmark's median over its floor's, or, with no floor, the
// median itself in milliseconds.
struct Figure {
  std::string name;
  std::string benchmark;
  std::string floor;
  double target;
};

}  // namespace

int main(int argc, char** argv) {
  for (const ChartSize size : {Small, Large}) {
    benchmark::RegisterBenchmark(FillName(size).c_str(), FillBitmap, size)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(ChartName(size).c_str(), RedrawChart, size)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(ReadableName("nine-parts", size).c_str(), RedrawReadableChart, size, NineParts)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark(ReadableName("20x500", Large).c_str(), RedrawReadableChart, Large, ManyMachines)
      ->Unit(benchmark::kMillisecond);
  const std::vector<Figure> figures = {
      {"redraw-nine-parts-" + Small.Name(), ChartName(Small), FillName(Small), 1.8},
      {"redraw-nine-parts-" + Large.Name(), ChartName(Large), FillName(Large), 1.8},
      {"redraw-readable-nine-parts-" + Small.Name(), ReadableName("nine-parts", Small), FillName(Small), 3.0},
      {"redraw-readable-nine-parts-" + Large.Name(), ReadableName("nine-parts", Large), FillName(Large), 2.0},
      {"redraw-readable-20x500-" + Large.Name() + "-ms", ReadableName("20x500", Large), "", 16},
  };

  const auto medians = RunSideBySide(argc, argv);
  for (const Figure& figure : figures) {
    const auto chart = medians.find(figure.benchmark);
    const auto floor = medians.find(figure.floor);
    if (chart == medians.end()) continue;  // left out by a filter
    if (figure.floor.empty()) {
      PrintRatio(figure.name, chart->second * 1000, "<=", figure.target);
    } else if (floor != medians.end()) {
      PrintRatio(figure.name, chart->second / floor->second, "<=", figure.target);
    }
  }
  ReleaseMachineLines();
  return 0;
}
