#pragma once
// The command line of lumivor-report.

#include <string>

struct ReportOptions {
  bool json = false;
  std::string dataFile;
};

enum class ParseOutcome { Run, Help, Error };

// Fills `options` from the arguments; on Error, `error` says what is wrong.
ParseOutcome ParseReportOptions(int argc, const char* const* argv, ReportOptions& options, std::string& error);

extern const char* const ReportUsage;
