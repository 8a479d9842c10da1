// lumivor-report: the schedule of a source data file as text or JSON, and its Gantt chart
// as drawing calls or a PNG picture, computed by the same reader, scheduler and chart as
// the window. Needs no display and shows no message box.

#include <cstdio>
#include <string>

#include "chart/GanttChart.h"
#include "input/SourceFile.h"
#include "model/Tables.h"
#include "platform/Canvas.h"
#include "platform/CanvasTrace.h"
#include "platform/Image.h"
#include "report/ChartPng.h"
#include "report/ReportOptions.h"
#include "report/ScheduleFormats.h"
#include "schedule/Schedule.h"

namespace {

constexpr int ExitDataError = 1;
constexpr int ExitUsageError = 2;
constexpr int ExitOutputError = 3;

// Draws the chart as the window does when its image, and with it the client area, has the
// given size; prints the calls with --trace and writes the picture with --png.
bool ReportChart(const ReportOptions& options) {
  TImage image;
  image.Width = options.width;
  image.Height = options.height;
  TCanvasTrace trace;
  if (options.trace) image.Canvas()->SetObserver(&trace);
  DrawGanttChart(image, TRect{0, 0, options.width, options.height});
  for (const std::string& line : trace.Lines) std::printf("%s\n", line.c_str());

  std::string error;
  if (options.pngFile.empty() || WritePng(*image.Picture(), options.pngFile, error)) return true;
  std::fprintf(stderr, "lumivor-report: %s\n", error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  ReportOptions options;
  std::string error;
  switch (ParseReportOptions(argc, argv, options, error)) {
    case ParseOutcome::Help:
      std::fputs(ReportUsage, stdout);
      return 0;
    case ParseOutcome::Error:
      std::fprintf(stderr, "lumivor-report: %s\nTry 'lumivor-report --help'.\n", error.c_str());
      return ExitUsageError;
    case ParseOutcome::Run:
      break;
  }

  RowCount = 1;
  Makespan = 1;
  const char* failure = LoadSourceFile(options.dataFile);
  if (failure != nullptr) {
    if (options.json) {
      std::printf("%s\n", FailureJson(failure).c_str());
    } else {
      std::fprintf(stderr, "%s\n", failure);
    }
  } else {
    BuildSchedule();
    if (!options.trace) std::fputs((options.json ? ScheduleJson() + "\n" : ScheduleText()).c_str(), stdout);
  }
  // After a failed read the chart is the empty frame that the window shows before it ends.
  const bool chartWritten = (!options.trace && options.pngFile.empty()) || ReportChart(options);
  ReleaseMachineLines();
  if (failure != nullptr) return ExitDataError;
  return chartWritten ? 0 : ExitOutputError;
}
