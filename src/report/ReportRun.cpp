// lumivor-report: the schedule of a source data file as text, JSON or TSV, and its Gantt chart
// as drawing calls, a PNG picture or SVG, computed by the same reader, scheduler and chart as
// the window. Needs no display and shows no message box.

#include "report/ReportRun.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "canvas/Bitmap.h"
#include "canvas/CanvasTrace.h"
#include "chart/ChartColours.h"
#include "export/ChartFiles.h"
#include "export/ExplanationText.h"
#include "export/Language.h"
#include "export/NoteTexts.h"
#include "export/OrderProblemText.h"
#include "export/RunJson.h"
#include "export/ScheduleRows.h"
#include "export/ScheduleTsv.h"
#include "input/DataFileOpening.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "model/ScheduleRun.h"
#include "model/TableStates.h"
#include "report/OutputClashes.h"
#include "report/ReportOptions.h"
#include "report/ScheduleText.h"
#include "report/StreamText.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

constexpr int ExitDataError = 1;
constexpr int ExitUsageError = 2;
constexpr int ExitOutputError = 3;

// A line on standard error, which nothing can be done about if it cannot be written.
void Complain(const std::string& message) {
  std::string why;
  WriteStreamText(stderr, "lumivor-report: " + message + "\n", why);
}

// Standard output, checked at every write: the first that fails is told on standard error
// and ends the report with ExitOutputError; nothing more is printed after it.
class TStandardOutput {
 public:
  void Print(const std::string& text) {
    std::string why;
    if (failed_ || WriteStreamText(stdout, text, why)) return;
    failed_ = true;
    Complain("write error: " + why);
  }
  bool Failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Draws the chart as the window does when its client area has the given size, at the scale
// given: the image is the client area over the scale; prints the calls with --trace, and
// writes the picture as the window shows it with --png and --svg unless the data were bad,
// so that a failure leaves the files as they were.
bool ReportChart(const ReportOptions& options, const TScheduleRun& run, TLanguage language, bool dataRead,
                 TStandardOutput& output) {
  const TChartView view{options.width, options.height, options.scale, options.style, options.highContrast, language};
  if (options.trace) {
    TBitmap picture(0, 0);
    TCanvasTrace trace(options.style == TChartStyle::Readable);
    DrawChartView(view, run, picture, &trace);
    std::string lines;
    for (const std::string& line : trace.Lines) lines += line + "\n";
    output.Print(lines);
  }

  if (!dataRead) return true;
  std::string error;
  if ((options.pngFile.empty() || WriteChartPng(view, run, options.pngFile, error)) &&
      (options.svgFile.empty() || WriteChartSvg(view, run, options.svgFile, error))) {
    return true;
  }
  Complain(error);
  return false;
}

// The program's schedule in the form asked for, the TSV's header and the notes in `language`.
std::string ScheduleOutput(const ReportOptions& options, const TScheduleRun& run, TLanguage language) {
  if (options.json) return ScheduleJson(run, language) + "\n";
  if (options.tsv) return ScheduleTsv(ProgramScheduleRows(run), run.Decimals, language);
  return ScheduleText(run);
}

// Prints the run's schedule, with the explanation and the check of --order as asked; false,
// with nothing printed, when --order is no order of the scheduled parts. A picture on
// standard output stands in for the schedule's table.
bool ReportSchedule(const ReportOptions& options, const TScheduleRun& run, TLanguage language,
                    TStandardOutput& output) {
  if (!options.explain && options.order.empty()) {
    if (!options.trace && !PictureGoesToStandardOutput(options)) output.Print(ScheduleOutput(options, run, language));
    return true;
  }
  const TExplanation explanation = ExplainRun(run);
  std::string json;
  std::string text;
  if (options.explain) {
    json += ",\"explanation\":" + ExplanationJson(run, explanation);
    text += ExplanationText(run, explanation, language);
  }
  if (!options.order.empty()) {
    const TOrderProblem problem = FindOrderProblem(explanation, options.order);
    if (problem.fault != TOrderFault::None) {
      // The report's own messages are English, as its options are.
      Complain("--order: " + OrderProblemText(explanation, problem, TLanguage::English));
      return false;
    }
    const TOrderCheck check = CheckOrder(explanation, options.order);
    if (options.tsv) {
      output.Print(
          ScheduleTsv(ScheduleRowsOf(run, check.schedule.lines[0], check.schedule.lines[1]), run.Decimals, language));
      return true;
    }
    json += ",\"check\":" + OrderCheckJson(run, check);
    text += (text.empty() ? "" : "\n") + OrderCheckText(run, explanation, check, language);
  }
  output.Print(options.json ? ScheduleJson(run, language, json) + "\n" : text);
  return true;
}

// Each note of the reading as a line on standard error.
void ComplainOfNotes(const TReadingNotes& notes, TLanguage language) {
  for (const TReadingNote& note : notes.Listed) Complain("note: " + NoteLine(note, language));
  if (notes.Unlisted > 0) Complain("note: " + MoreNotesLine(notes.Unlisted, language));
}

// Standard input is read as a data file is: a folder, a device such as /dev/zero, or no input
// at all, is no data file.
const char* LoadStandardInput(TReadingNotes& notes) {
  return StandardInputIsDataFile() ? LoadSourceStream(stdin, &notes) : FileNotFoundMessage;
}

}  // namespace

int RunReport(int argc, const char* const* argv) {
  ReportOptions options;
  TStandardOutput output;
  std::string error;
  switch (ParseReportOptions(argc, argv, options, error)) {
    case ParseOutcome::Help:
      output.Print(ReportUsage);
      return output.Failed() ? ExitOutputError : 0;
    case ParseOutcome::Version:
      output.Print(std::string("lumivor-report ") + LUMIVOR_VERSION + "\n");
      return output.Failed() ? ExitOutputError : 0;
    case ParseOutcome::Error:
      break;
    case ParseOutcome::Run:
      error = OutputClash(options);
      break;
  }
  if (!error.empty()) {
    Complain(error + "\nTry 'lumivor-report --help'.");
    return ExitUsageError;
  }

  const TLanguage language = options.language.value_or(UserLanguage());
  PrepareTablesForRun();
  TReadingNotes notes;
  const char* failure =
      options.dataFile == StandardInputName ? LoadStandardInput(notes) : LoadSourceFile(options.dataFile, &notes);
  if (!options.quiet) ComplainOfNotes(notes, language);
  // After a failed read the chart is the empty frame that the window shows before it ends:
  // that of a run without data.
  TScheduleRun run;
  if (failure != nullptr) {
    if (options.json) {
      output.Print(FailureJson(failure, notes, language) + "\n");
    } else {
      Complain(options.dataFile + ": " + failure);
    }
  } else {
    run = BuildScheduleRun(std::move(notes));
    ReleaseMachineLines();
    if (!ReportSchedule(options, run, language, output)) return ExitUsageError;
  }
  const bool chartWritten = (!options.trace && options.pngFile.empty() && options.svgFile.empty()) ||
                            ReportChart(options, run, language, failure == nullptr, output);
  if (output.Failed() || !chartWritten) return ExitOutputError;
  return failure != nullptr ? ExitDataError : 0;
}
