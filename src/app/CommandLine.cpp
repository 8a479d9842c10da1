#include "app/CommandLine.h"

#include <cstdio>
#include <cstring>

#include "app/SourceDataState.h"
#include "platform/WinMain.h"

const char* const ProgramUsage =
    "Usage: lumivor [FILE]\n"
    "       lumivor --help | --version\n"
    "Shows Johnson's schedule of the processing times in FILE as a Gantt chart, and draws it\n"
    "again whenever FILE is saved. Without FILE it reads the data file beside the program:\n"
    "the program's name with \".txt\". A data file dropped on the window takes FILE's\n"
    "place.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the program's version\n"
    "\n"
    "LUMIVOR_SCALE=K draws the window and its boxes K times as large (K from 1 to 8); when it\n"
    "is not set, K is the X resource Xft.dpi over 96. On Windows the system scales the window\n"
    "as it scales every program that leaves scaling to it.\n"
    "\n"
    "Exit status: 0, also when the data are bad (a box says why); 1 when there is no display\n"
    "to open the window on; 2 when the command line is wrong.\n";

namespace {

constexpr int ExitUsageError = 2;

TCommandLine Answer(TCommand command) {
  TCommandLine answered;
  answered.Command = command;
  return answered;
}

TCommandLine Refuse(const std::string& error) {
  TCommandLine refused = Answer(TCommand::Refused);
  refused.Error = error + " (see 'lumivor --help')";
  return refused;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
  TCommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (option && argument == "--") {
      optionsEnded = true;
    } else if (option && argument == "--help") {
      return Answer(TCommand::Help);
    } else if (option && argument == "--version") {
      return Answer(TCommand::Version);
    } else if (option) {
      return Refuse("unknown option " + argument);
    } else if (!optionsEnded && argument == "-") {
      return Refuse("the data come from a FILE, not from standard input");
    } else if (line.DataFile) {
      return Refuse("only one FILE may be given, not also " + argument);
    } else {
      line.DataFile = argument;
    }
  }
  return line;
}

bool TakeCommandLine(int argc, const char* const* argv, int& exitCode) {
  const TCommandLine line = ParseCommandLine(argc, argv);
  exitCode = 0;
  switch (line.Command) {
    case TCommand::Help:
      std::fputs(ProgramUsage, stdout);
      return false;
    case TCommand::Version:
      std::printf("lumivor %s\n", LUMIVOR_VERSION);
      return false;
    case TCommand::Refused:
      std::fprintf(stderr, "lumivor: %s\n", line.Error.c_str());
      exitCode = ExitUsageError;
      return false;
    case TCommand::Run:
      break;
  }
  SourceDataState.ChosenFile = line.DataFile;
  return true;
}
