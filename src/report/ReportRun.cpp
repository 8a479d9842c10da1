// lumivor-report: the schedule of a source data file as text, JSON or TSV, and its Gantt chart
// as drawing calls, a PNG picture or SVG, computed by the same reader, scheduler and chart as
// the window; or, with --generate, an exercise made up for it. Needs no display and shows no
// message box.

#include "report/ReportRun.h"

#include <string>
#include <utility>
#include <vector>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseGeneration.h"
#include "export/ExplanationText.h"
#include "export/Language.h"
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
#include "report/ReportOutput.h"
#include "report/ScheduleText.h"
#include "report/TableReport.h"
#include "schedule/ScheduleRunBuilding.h"

namespace {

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

// Standard input is read as a data file is: a folder, a device such as /dev/zero, or no input
// at all, is no data file.
const char* LoadStandardInput(TReadingNotes& notes) {
  return StandardInputIsDataFile() ? LoadSourceStream(stdin, &notes) : FileNotFoundMessage;
}

// --generate: the exercise's file on standard output.
int ReportExercise(const TExerciseRequest& request, TStandardOutput& output) {
  output.Print(ExerciseFileText(request, GenerateExercise(request)));
  return output.Failed() ? ExitOutputError : 0;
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
  if (options.exercise) return ReportExercise(*options.exercise, output);

  const TLanguage language = options.language.value_or(UserLanguage());
  if (options.table) return ReportTable(options, language);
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
  const bool chartWritten = ReportChart(options, run, language, failure == nullptr, output);
  if (output.Failed() || !chartWritten) return ExitOutputError;
  return failure != nullptr ? ExitDataError : 0;
}
