#include "report/ReportOptions.h"

#include <cstring>

const char* const ReportUsage =
    "Usage: lumivor-report [--json] FILE\n"
    "Reads the processing times in FILE as lumivor reads its data file, orders the parts\n"
    "by Johnson's rule and prints the schedule of both machines.\n"
    "\n"
    "  --json   print the parts, the machine lines, the row count and the makespan as one\n"
    "           line of JSON instead of a table\n"
    "  --help   show this text\n"
    "\n"
    "Exit status: 0 when the schedule was printed, 1 when FILE holds bad data (the message\n"
    "is printed), 2 when the command line is wrong.\n";

ParseOutcome ParseReportOptions(int argc, const char* const* argv, ReportOptions& options, std::string& error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!optionsEnded && std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
    } else if (!optionsEnded && std::strcmp(argument, "--help") == 0) {
      return ParseOutcome::Help;
    } else if (!optionsEnded && std::strcmp(argument, "--json") == 0) {
      options.json = true;
    } else if (!optionsEnded && argument[0] == '-' && argument[1] != '\0') {
      error = std::string("unknown option: ") + argument;
      return ParseOutcome::Error;
    } else if (options.dataFile.empty()) {
      options.dataFile = argument;
    } else {
      error = std::string("only one FILE may be given, not also ") + argument;
      return ParseOutcome::Error;
    }
  }
  if (options.dataFile.empty()) {
    error = "no FILE given";
    return ParseOutcome::Error;
  }
  return ParseOutcome::Run;
}
