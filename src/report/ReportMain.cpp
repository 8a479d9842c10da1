// lumivor-report: the schedule of a source data file as text or JSON, computed by the same
// reader and scheduler as the window. Needs no display and shows no message box.

#include <cstdio>
#include <string>

#include "input/SourceFile.h"
#include "model/Tables.h"
#include "report/ReportOptions.h"
#include "report/ScheduleFormats.h"
#include "schedule/Schedule.h"

namespace {

constexpr int ExitDataError = 1;
constexpr int ExitUsageError = 2;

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
  if (const char* failure = LoadSourceFile(options.dataFile)) {
    if (options.json) {
      std::printf("%s\n", FailureJson(failure).c_str());
    } else {
      std::fprintf(stderr, "%s\n", failure);
    }
    return ExitDataError;
  }
  BuildSchedule();
  std::fputs((options.json ? ScheduleJson() + "\n" : ScheduleText()).c_str(), stdout);
  ReleaseMachineLines();
  return 0;
}
