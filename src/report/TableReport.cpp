#include "report/TableReport.h"

#include <optional>
#include <string>
#include <utility>

#include "export/Json.h"
#include "export/MethodNames.h"
#include "export/RunJson.h"
#include "export/TableErrorTexts.h"
#include "export/TableExplanationText.h"
#include "export/TableJson.h"
#include "export/TableTsv.h"
#include "input/DataFileOpening.h"
#include "jobtable/JobTableReading.h"
#include "jobtable/TableFile.h"
#include "report/AnswerReport.h"
#include "report/ClassReport.h"
#include "report/OutputClashes.h"
#include "report/ReportOutput.h"
#include "report/ScheduleText.h"
#include "report/SearchWatch.h"
#include "report/Terminal.h"
#include "tablerun/JobOrderReading.h"
#include "tablerun/TableRun.h"

namespace {

// The verdict on --check's answer; none, with the complaint told, when it is no order of the
// table's jobs.
std::optional<TAnswerVerdict> ReportTableAnswer(const TAnswer& answer, const TTableRun& run, TLanguage language) {
  TJobOrderReading reading;
  const std::optional<TAnswerGround> ground = TableAnswerGround(run, answer.Order, reading);
  if (!ground) {
    Complain("--check: " + answer.Order + ": " + JobOrderProblem(reading));
    return std::nullopt;
  }
  return ReportAnswer(answer, *ground, language);
}

// Prints the table run as asked, with the explanation, the check of --order and the verdict
// on --check's answer, and sets `drawn` to the run of the order given, which the chart then
// draws. Returns ExitUsageError, with nothing printed, when the order of --order or --check is
// no order of the table's jobs, ExitAnswerWrong when the answer is wrong, else 0.
int ReportTableRun(const ReportOptions& options, const TTableRun& run, TLanguage language, TStandardOutput& output,
                   std::optional<TScheduleRun>& drawn) {
  const TJobTable& table = run.Table;
  const TFlowShopSolution& solution = run.Solution;
  std::string json;
  std::string text;
  if (options.explain) {
    json += ",\"explanation\":" + TableExplanationJson(run);
    text += TableExplanationText(table, solution, run.Run.Notes, language);
  }
  if (!options.orderText.empty()) {
    const TJobOrderReading reading = ReadJobOrder(options.orderText, table.JobNames);
    if (reading.Fault != TJobOrderFault::None) {
      Complain("--order: " + options.orderText + ": " + JobOrderProblem(reading));
      return ExitUsageError;
    }
    const TFlowSchedule given = ScheduleInOrder(table.Times, reading.Order);
    drawn = RunOfSchedule(table, given, run.Run.Notes);
    if (options.tsv) {
      output.Print(TableScheduleTsv(table, given, language));
      return 0;
    }
    json += ",\"check\":" + TableOrderCheckJson(run, given);
    text += (text.empty() ? "" : "\n") + TableOrderCheckText(table, solution, given, language);
  }
  int status = 0;
  if (options.answer) {
    const std::optional<TAnswerVerdict> answer = ReportTableAnswer(*options.answer, run, language);
    if (!answer) return ExitUsageError;
    json += ",\"answer\":" + answer->Json;
    text += (text.empty() ? "" : "\n") + answer->Text;
    status = answer->Check.Passes() ? 0 : ExitAnswerWrong;
    drawn = RunOfSchedule(table, answer->Check.Schedule, run.Run.Notes);
  }
  if (options.json) {
    output.Print(TableRunJson(run, language, json) + "\n");
  } else if (options.tsv) {
    output.Print(TableScheduleTsv(table, solution.Schedule, language));
  } else if (!text.empty()) {
    output.Print(text);
  } else if (!options.trace && !PictureGoesToStandardOutput(options)) {
    output.Print(TableScheduleText(table, solution.Schedule));
  }
  return status;
}

// The table solved as the options ask, the search and branch and bound watched: a progress bar
// on a terminal, and Ctrl+C stopping them, which the solution then tells.
TTableRun SolveTable(const ReportOptions& options, TJobTable table, TReadingNotes notes) {
  TSearchWatch watch(IsTerminal(stderr), table.Decimals);
  const TSolvingOptions solving{options.seed, options.effort, options.nodes,
                                [&watch](const TSolvingProgress& progress) { return watch.Report(progress); }};
  return BuildTableRun(std::move(table), std::move(notes), options.method, solving);
}

// The bytes of FILE, or of standard input for "-", which must be a data file as for the seed's
// format; "" when read, else why not.
std::string LoadTable(const std::string& path, TLanguage language, std::string& bytes) {
  TTableFile file = LoadTableArgument(path);
  bytes = std::move(file.Bytes);
  return TableFileFaultText(file.Fault, language);
}

}  // namespace

TTableFile LoadTableArgument(const std::string& path) {
  TTableFile file;
  if (path != StandardInputName) {
    file = LoadTableFile(path);
  } else if (StandardInputIsDataFile()) {
    file = LoadTableStream(stdin);
  } else {
    file.Fault = TTableFileFault::NotFound;
  }
  return file;
}

std::string JobOrderProblem(const TJobOrderReading& reading) {
  switch (reading.Fault) {
    case TJobOrderFault::Empty:
      return "it names no job";
    case TJobOrderFault::Unknown:
      return "no job is named " + reading.Job;
    case TJobOrderFault::Repeated:
      return "job " + reading.Job + " is given twice";
    case TJobOrderFault::Missing:
      return "job " + reading.Job + " is missing";
    case TJobOrderFault::None:
      break;
  }
  return "";
}

int ReportTable(const ReportOptions& options, TLanguage language, const std::optional<TClassSheet>& sheet) {
  TStandardOutput output;
  std::string bytes;
  std::string failure = LoadTable(options.dataFile, language, bytes);
  TTableReading reading;
  if (failure.empty()) {
    reading = ReadJobTable(bytes, options.rows);
    if (!reading.Table) failure = TableErrorLine(reading.Error, language);
  }
  if (!options.quiet) ComplainOfNotes(reading.Notes, language);
  if (!failure.empty()) {
    if (options.json) {
      output.Print(FailureJson(failure, reading.Notes, language) + "\n");
    } else {
      Complain(options.dataFile + ": " + failure);
    }
    const bool chartWritten = ReportChart(options, TScheduleRun{}, language, false, output);
    return output.Failed() || !chartWritten ? ExitOutputError : ExitDataError;
  }
  const int machines = static_cast<int>(reading.Table->MachineNames.size());
  if (!MethodApplies(options.method, machines)) {
    Complain(std::string("--method=") + MethodName(options.method) + " needs a table of " +
             (options.method == TFlowShopMethod::Johnson ? "two" : "three") + " machines; this one has " +
             std::to_string(machines));
    return ExitUsageError;
  }
  const TTableRun run = SolveTable(options, std::move(*reading.Table), std::move(reading.Notes));
  // Stopped by Ctrl+C, what was found is printed and the status says it was interrupted.
  const auto interrupted = [&](int status) { return run.Solution.Stopped && status == 0 ? ExitInterrupted : status; };
  if (sheet) {
    const int status = ReportTableGrades(*sheet, run, output);
    return output.Failed() ? ExitOutputError : interrupted(status);
  }
  std::optional<TScheduleRun> drawn;  // of the order given, in place of the chart's
  const int status = ReportTableRun(options, run, language, output, drawn);
  if (status == ExitUsageError) return ExitUsageError;
  const bool chartWritten = ReportChart(options, drawn ? *drawn : run.Run, language, true, output);
  return output.Failed() || !chartWritten ? ExitOutputError : interrupted(status);
}
