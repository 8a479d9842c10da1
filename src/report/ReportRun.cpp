// lumivor-report: the schedule of a source data file as text, JSON or TSV, and its Gantt chart
// as drawing calls, a PNG picture or SVG, computed by the same reader, scheduler and chart as
// the window; or, with --generate, an exercise made up for it. Needs no display and shows no
// message box.

#include "report/ReportRun.h"

#include <optional>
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
#include "report/AnswerReport.h"
#include "report/ClassReport.h"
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

// The verdict on --check's answer; none, with the complaint told, when it is no order of the
// scheduled parts nor of all parts with data.
std::optional<TAnswerVerdict> ReportSeedAnswer(const ReportOptions& options, const TScheduleRun& run,
                                               const TExplanation& explanation, TLanguage language) {
  TOrderProblem problem;
  const std::optional<TAnswerGround> ground = SeedAnswerGround(explanation, run.Decimals, options.answerParts, problem);
  if (!ground) {
    Complain("--check: " + OrderProblemText(explanation, problem, TLanguage::English));
    return std::nullopt;
  }
  return ReportAnswer(*options.answer, *ground, language);
}

// Prints the run's schedule, with the explanation, the check of --order and the verdict on
// --check's answer as asked, and sets `drawn` to the run of the order given, which the chart
// then draws. Returns ExitUsageError, with nothing printed, when the order of --order or
// --check is no order of the parts, ExitAnswerWrong when the answer is wrong, else 0. A
// picture on standard output stands in for the schedule's table.
int ReportSchedule(const ReportOptions& options, const TScheduleRun& run, TLanguage language, TStandardOutput& output,
                   std::optional<TScheduleRun>& drawn) {
  if (!options.explain && options.order.empty() && !options.answer) {
    if (!options.trace && !PictureGoesToStandardOutput(options)) output.Print(ScheduleOutput(options, run, language));
    return 0;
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
      return ExitUsageError;
    }
    const TOrderCheck check = CheckOrder(explanation, options.order);
    drawn = RunInOrder(run, check.schedule);
    if (options.tsv) {
      output.Print(
          ScheduleTsv(ScheduleRowsOf(run, check.schedule.lines[0], check.schedule.lines[1]), run.Decimals, language));
      return 0;
    }
    json += ",\"check\":" + OrderCheckJson(run, check);
    text += (text.empty() ? "" : "\n") + OrderCheckText(run, explanation, check, language);
  }
  int status = 0;
  if (options.answer) {
    const std::optional<TAnswerVerdict> answer = ReportSeedAnswer(options, run, explanation, language);
    if (!answer) return ExitUsageError;
    json += ",\"answer\":" + answer->Json;
    text += (text.empty() ? "" : "\n") + answer->Text;
    status = answer->Check.Passes() ? 0 : ExitAnswerWrong;
    drawn = RunInOrder(run, SchedulePermutation(explanation.times, answer->Check.Schedule.Order));
  }
  output.Print(options.json ? ScheduleJson(run, language, json) + "\n" : text);
  return status;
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
  std::optional<TClassSheet> sheet;  // of --grade, read before the data
  if (!options.answersFile.empty()) {
    sheet = LoadClassSheet(options.answersFile);
    if (!sheet) return ExitUsageError;
  }

  const TLanguage language = options.language.value_or(UserLanguage());
  if (options.table) return ReportTable(options, language, sheet);
  PrepareTablesForRun();
  TReadingNotes notes;
  const char* failure =
      options.dataFile == StandardInputName ? LoadStandardInput(notes) : LoadSourceFile(options.dataFile, &notes);
  if (!options.quiet) ComplainOfNotes(notes, language);
  // After a failed read the chart is the empty frame that the window shows before it ends:
  // that of a run without data.
  TScheduleRun run;
  std::optional<TScheduleRun> drawn;  // of the order given, in place of the program's
  int answerStatus = 0;
  if (failure != nullptr) {
    if (options.json) {
      output.Print(FailureJson(failure, notes, language) + "\n");
    } else {
      Complain(options.dataFile + ": " + failure);
    }
  } else {
    run = BuildScheduleRun(std::move(notes));
    ReleaseMachineLines();
    answerStatus =
        sheet ? ReportSeedGrades(*sheet, run, output) : ReportSchedule(options, run, language, output, drawn);
    if (answerStatus == ExitUsageError) return ExitUsageError;
  }
  const bool chartWritten = ReportChart(options, drawn ? *drawn : run, language, failure == nullptr, output);
  if (output.Failed() || !chartWritten) return ExitOutputError;
  return failure != nullptr ? ExitDataError : answerStatus;
}
