/*
 * Tests the command-line parser on whole argument lists, through Parse, which puts the program's
 * name in front and hands the count and array to ParseCommandLine. The first test lists lines that
 * are accepted and checks each one's command and data file, with no error. The second lists lines
 * that are refused and checks that each error names the reason and points to "lumivor --help".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

TCommandLine Parse(std::vector<const char*> arguments) {
  // The program's name fills argv[0], so each case lists only what the user typed.
  arguments.insert(arguments.begin(), "lumivor");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct AcceptedLine {
  std::vector<const char*> arguments;
  TCommand command;
  std::optional<std::string> dataFile;
};

TEST(CommandLine, TakesOneFileOrAskForHelpOrVersion) {
  // After "--", "-times.txt" and "-" count as files. A later --version overrides an earlier file.
  const std::vector<AcceptedLine> cases = {
      {{}, TCommand::Run, std::nullopt},
      {{"times.txt"}, TCommand::Run, "times.txt"},
      {{"--", "-times.txt"}, TCommand::Run, "-times.txt"},
      {{"--", "-"}, TCommand::Run, "-"},
      {{""}, TCommand::Run, ""},
      {{"--help"}, TCommand::Help, std::nullopt},
      {{"times.txt", "--version"}, TCommand::Version, std::nullopt},
      {{"--version", "--bogus"}, TCommand::Version, std::nullopt},
  };
  for (const AcceptedLine& accepted : cases) {
    const TCommandLine line = Parse(accepted.arguments);
    // Failures are labelled by the first argument. An empty case shows "(none)" rather than
    // indexing an empty vector.
    const std::string shown = accepted.arguments.empty() ? "(none)" : accepted.arguments[0];
    EXPECT_EQ(line.Command, accepted.command) << shown;
    EXPECT_EQ(line.DataFile, accepted.dataFile) << shown;
    EXPECT_TRUE(line.Error.empty()) << shown;
  }
}

// An unknown option before --help refuses the line.
TEST(CommandLine, RefusesUnknownOptionsASecondFileAndStandardInputInOneLine) {
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"times.txt", "-x"}, "unknown option -x"},
      {{"a.txt", "b.txt"}, "only one FILE may be given, not also b.txt"},
      {{"a.txt", "--", "b.txt"}, "only one FILE may be given, not also b.txt"},
      {{"-"}, "not from standard input"},
      {{"--bogus", "--help"}, "unknown option --bogus"},
  };
  for (const auto& [arguments, reason] : cases) {
    const TCommandLine line = Parse(arguments);
    EXPECT_EQ(line.Command, TCommand::Refused) << arguments[0];
    EXPECT_NE(line.Error.find(reason), std::string::npos) << line.Error;
    EXPECT_NE(line.Error.find("lumivor --help"), std::string::npos) << line.Error;
    // The whole error must fit on one line.
    EXPECT_EQ(line.Error.find('\n'), std::string::npos) << line.Error;
  }
}

}  // namespace
