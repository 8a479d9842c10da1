/*
 * Loads a class's sheet of answers and grades it on either the seed data file's run or a job
 * table's run. Each of the two entry points builds a TGroundFinder that turns a student's written
 * order into a TAnswerGround. It passes that finder, with the data's machine and job counts, to
 * ReportGrades. ReportGrades refuses the sheet's misfit columns before it prints anything.
 */
#include "report/ClassReport.h"

#include <utility>
#include <vector>

#include "analysis/Explanation.h"
#include "answer/AnswerReading.h"
#include "export/AnswerVerdict.h"
#include "export/OrderProblemText.h"
#include "input/DataFileOpening.h"
#include "jobtable/TableFile.h"
#include "report/ClassGrading.h"
#include "report/ReportOptions.h"
#include "report/TableReport.h"

namespace {

// Why the sheet's file was not read, in the report's own English; "" when it was.
std::string SheetFileFault(TTableFileFault fault) {
  switch (fault) {
    case TTableFileFault::NotFound:
      return "no such file";
    case TTableFileFault::TooLarge:
      // Whole MiB, by integer division of MaxTableFileBytes.
      return "larger than " + std::to_string(MaxTableFileBytes / (1024 * 1024)) + " MiB";
    case TTableFileFault::Unreadable:
      return "cannot be read";
    case TTableFileFault::None:
      break;
  }
  return "";
}

int ReportGrades(const TClassSheet& sheet, int machines, int jobs, const TGroundFinder& findGround,
                 TStandardOutput& output) {
  // The misfit check comes before any output, so a usage error leaves standard output empty.
  const std::string misfit = SheetMisfit(sheet, machines, jobs);
  if (!misfit.empty()) {
    Complain("--grade: " + misfit);
    return ExitUsageError;
  }
  output.Print(ClassGradesTsv(sheet, findGround));
  return 0;
}

}  // namespace

std::optional<TClassSheet> LoadClassSheet(const std::string& path) {
  const TTableFile file = LoadTableArgument(path);
  TClassSheet sheet;
  // A file fault is told before any bytes are looked at; ReadClassSheet runs only on bytes that
  // were loaded.
  const std::string why =
      file.Fault != TTableFileFault::None ? SheetFileFault(file.Fault) : ReadClassSheet(file.Bytes, sheet);
  if (why.empty()) return sheet;
  // The path StandardInputName is told as "standard input".
  Complain("--grade: " + (path == StandardInputName ? std::string("standard input") : path) + ": " + why);
  return std::nullopt;
}

int ReportSeedGrades(const TClassSheet& sheet, const TScheduleRun& run, TStandardOutput& output) {
  const TExplanation explanation = ExplainRun(run);
  // The lambda holds the explanation and the run by reference, so it must not outlive this call;
  // ReportGrades uses it only within the call.
  const auto findGround = [&](const std::string& order, TAnswerGround& ground) {
    std::vector<int> numbers;
    if (!ReadPartNumbers(order, numbers)) return "bad order: " + order + " (" + PartNumbersForm + ")";
    TOrderProblem problem;
    std::optional<TAnswerGround> found = SeedAnswerGround(explanation, run.Decimals, numbers, problem);
    if (!found) return OrderProblemText(explanation, problem, TLanguage::English);
    ground = std::move(*found);
    // The lambda's return type is deduced, so std::string() rather than "" keeps all its returns
    // of one type.
    return std::string();
  };
  // The seed data has two machines here, and its jobs are counted by the explanation's times.
  return ReportGrades(sheet, 2, static_cast<int>(explanation.times.size()), findGround, output);
}

int ReportTableGrades(const TClassSheet& sheet, const TTableRun& run, TStandardOutput& output) {
  const auto findGround = [&](const std::string& order, TAnswerGround& ground) {
    TJobOrderReading reading;
    std::optional<TAnswerGround> found = TableAnswerGround(run, order, reading);
    if (!found) return order + ": " + JobOrderProblem(reading);
    ground = std::move(*found);
    return std::string();
  };
  const TJobTable& table = run.Table;
  // The machines and the jobs are counted by the table's names.
  return ReportGrades(sheet, static_cast<int>(table.MachineNames.size()), static_cast<int>(table.JobNames.size()),
                      findGround, output);
}
