/*
 * Checks the outcomes of ParseReportOptions. One data file, with or without --json, gives Run, and
 * "--" lets a name that starts with a dash through as the file. Wrong argument counts and unknown
 * options give Error with a non-empty text, and --help gives Help even after a file name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportOptions.h"

namespace {

// `arguments` is taken by value, so the program name can be put in front as argv[0] without
// touching the caller's list.
ParseOutcome Parse(std::vector<const char*> arguments, ReportOptions& options, std::string& error) {
  arguments.insert(arguments.begin(), "lumivor-report");
  return ParseReportOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(ReportOptions, AcceptsJsonAndOneFile) {
  ReportOptions options;
  std::string error;
  ASSERT_EQ(Parse({"--json", "times.txt"}, options, error), ParseOutcome::Run);
  EXPECT_TRUE(options.json);
  EXPECT_EQ(options.dataFile, "times.txt");

  ReportOptions dashed;
  ASSERT_EQ(Parse({"--", "-times.txt"}, dashed, error), ParseOutcome::Run);
  EXPECT_EQ(dashed.dataFile, "-times.txt");
}

TEST(ReportOptions, RefusesWrongCommandLines) {
  // In order: no file, a flag but no file, an unknown option, and two files.
  const std::vector<std::vector<const char*>> wrong = {{}, {"--json"}, {"--xml", "a.txt"}, {"a.txt", "b.txt"}};
  for (const auto& arguments : wrong) {
    ReportOptions options;
    std::string error;
    EXPECT_EQ(Parse(arguments, options, error), ParseOutcome::Error);
    EXPECT_FALSE(error.empty());
  }
  ReportOptions options;
  std::string error;
  EXPECT_EQ(Parse({"a.txt", "--help"}, options, error), ParseOutcome::Help);
}

}  // namespace
