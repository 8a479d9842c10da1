// lumivor-report: the schedule of a source data file as text, JSON or TSV, and its Gantt chart
// as drawing calls, a PNG picture or SVG, computed by the same reader, scheduler and chart as
// the window. Needs no display and shows no message box.

#include "report/ReportRun.h"

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "canvas/Bitmap.h"
#include "canvas/CanvasTrace.h"
#include "chart/ChartColours.h"
#include "export/ChartFiles.h"
#include "export/ExplanationJson.h"
#include "export/ExplanationText.h"
#include "export/Language.h"
#include "export/ScheduleRows.h"
#include "export/ScheduleTsv.h"
#include "input/DataFileOpening.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "model/TableStates.h"
#include "report/ReportOptions.h"
#include "report/ScheduleFormats.h"
#include "schedule/Schedule.h"

namespace {

constexpr int ExitDataError = 1;
constexpr int ExitUsageError = 2;
constexpr int ExitOutputError = 3;

// Draws the chart as the window does when its client area has the given size, at the scale
// given: the image is the client area over the scale; prints the calls with --trace, and
// writes the picture as the window shows it with --png and --svg unless the data were bad,
// so that a failure leaves the files as they were.
bool ReportChart(const ReportOptions& options, bool dataRead) {
  const TChartView view{options.width, options.height, options.scale, ChartColoursFor(options.highContrast)};
  if (options.trace) {
    TBitmap picture(0, 0);
    TCanvasTrace trace;
    DrawChartView(view, picture, &trace);
    for (const std::string& line : trace.Lines) std::printf("%s\n", line.c_str());
  }

  if (!dataRead) return true;
  std::string error;
  if ((options.pngFile.empty() || WriteChartPng(view, options.pngFile, error)) &&
      (options.svgFile.empty() || WriteChartSvg(view, options.svgFile, error))) {
    return true;
  }
  std::fprintf(stderr, "lumivor-report: %s\n", error.c_str());
  return false;
}

// The program's schedule in the form asked for, the TSV's header in `language`.
std::string ScheduleOutput(const ReportOptions& options, TLanguage language) {
  if (options.json) return ScheduleJson() + "\n";
  if (options.tsv) return ScheduleTsv(ProgramScheduleRows(), language);
  return ScheduleText();
}

std::string PartNumbers(const std::vector<int>& slots) {
  std::string list;
  for (const int slot : slots) list += (list.empty() ? "" : ",") + std::to_string(slot + 1);
  return list;
}

// What makes --order no order of the scheduled parts, in one line.
std::string OrderProblemLine(const TExplanation& explanation, const TOrderProblem& problem) {
  const std::string part = "part " + std::to_string(problem.part);
  const std::string scheduled =
      explanation.order.empty() ? "no part is scheduled" : "the scheduled parts are " + PartNumbers(explanation.order);
  switch (problem.fault) {
    case TOrderFault::NotScheduled:
      return "--order: " + part + " is not a scheduled part (" + scheduled + ")";
    case TOrderFault::Repeated:
      return "--order: " + part + " is given twice";
    case TOrderFault::Missing:
      return "--order: " + part + " is missing (" + scheduled + ")";
    case TOrderFault::None:
      break;
  }
  return "";
}

// Builds the schedule and prints it, with the explanation and the check of --order as asked;
// false, with nothing printed, when --order is no order of the scheduled parts.
bool ReportSchedule(const ReportOptions& options) {
  const TLanguage language = options.language.value_or(UserLanguage());
  if (!options.explain && options.order.empty()) {
    BuildSchedule();
    if (!options.trace) std::fputs(ScheduleOutput(options, language).c_str(), stdout);
    return true;
  }
  const TExplanation explanation = BuildExplainedSchedule();
  std::string json;
  std::string text;
  if (options.explain) {
    json += ",\"explanation\":" + ExplanationJson(explanation);
    text += ExplanationText(explanation, language);
  }
  if (!options.order.empty()) {
    const TOrderProblem problem = FindOrderProblem(explanation, options.order);
    if (problem.fault != TOrderFault::None) {
      std::fprintf(stderr, "lumivor-report: %s\n", OrderProblemLine(explanation, problem).c_str());
      return false;
    }
    const TOrderCheck check = CheckOrder(explanation, options.order);
    if (options.tsv) {
      std::fputs(ScheduleTsv(ScheduleRowsOf(check.schedule, explanation.leftOut), language).c_str(), stdout);
      return true;
    }
    json += ",\"check\":" + OrderCheckJson(check);
    text += (text.empty() ? "" : "\n") + OrderCheckText(explanation, check, language);
  }
  std::fputs((options.json ? ScheduleJson(json) + "\n" : text).c_str(), stdout);
  return true;
}

// Standard input is read as a data file is: a folder, a device such as /dev/zero, or no input
// at all, is no data file.
const char* LoadStandardInput() { return StandardInputIsDataFile() ? LoadSourceStream(stdin) : FileNotFoundMessage; }

}  // namespace

int RunReport(int argc, const char* const* argv) {
  ReportOptions options;
  std::string error;
  switch (ParseReportOptions(argc, argv, options, error)) {
    case ParseOutcome::Help:
      std::fputs(ReportUsage, stdout);
      return 0;
    case ParseOutcome::Version:
      std::printf("lumivor-report %s\n", LUMIVOR_VERSION);
      return 0;
    case ParseOutcome::Error:
      std::fprintf(stderr, "lumivor-report: %s\nTry 'lumivor-report --help'.\n", error.c_str());
      return ExitUsageError;
    case ParseOutcome::Run:
      break;
  }

  PrepareTablesForRun();
  const char* failure = options.dataFile == StandardInputName ? LoadStandardInput() : LoadSourceFile(options.dataFile);
  if (failure != nullptr) {
    if (options.json) {
      std::printf("%s\n", FailureJson(failure).c_str());
    } else {
      std::fprintf(stderr, "lumivor-report: %s: %s\n", options.dataFile.c_str(), failure);
    }
  } else if (!ReportSchedule(options)) {
    ReleaseMachineLines();
    return ExitUsageError;
  }
  // After a failed read the chart is the empty frame that the window shows before it ends.
  const bool chartWritten = (!options.trace && options.pngFile.empty() && options.svgFile.empty()) ||
                            ReportChart(options, failure == nullptr);
  ReleaseMachineLines();
  if (failure != nullptr) return ExitDataError;
  return chartWritten ? 0 : ExitOutputError;
}
