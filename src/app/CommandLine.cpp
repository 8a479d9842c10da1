/*
 * Parses the program's arguments into a TCommandLine and acts on it before any window exists. Help
 * and version print to standard output. A refused line prints one error to standard error with
 * exit status 2. Only a plain run stores the chosen data file in SourceDataState for the window to
 * read. Parsing stops at the first help, version or fault, so later arguments are never examined.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <cstring>

#include "app/SourceDataState.h"
#include "platform/WinMain.h"

// The same text stands in the README's "The command line" and, section for section, in
// lumivor(1); a test holds the three together.
const char* const ProgramUsage =
    "NAME\n"
    "    lumivor - Johnson's schedule for two machines, drawn as a Gantt chart\n"
    "\n"
    "SYNOPSIS\n"
    "    lumivor [--] [FILE]\n"
    "    lumivor --help | --version\n"
    "\n"
    "DESCRIPTION\n"
    "    Reads the processing times in FILE, or without FILE in the data file beside the\n"
    "    program, and shows their schedule in a window. The data file is the program's own\n"
    "    name with \".txt\": lumivor.txt, unless the program has been renamed. The window\n"
    "    follows the file: each save is drawn at once. A data file dropped on the window\n"
    "    takes FILE's place.\n"
    "    A FILE whose name ends in .tsv, .csv or .tab, in any case, is read as a job\n"
    "    table, as lumivor-report reads one: a row per job, its name and its time on each\n"
    "    of 2 to 20 machines. Its jobs are ordered as lumivor-report --method=best orders\n"
    "    them, and its chart is always the readable one.\n"
    "\n"
    "OPTIONS\n"
    "    FILE       read FILE instead of the data file beside the program\n"
    "    --help     print the command line's summary, and exit\n"
    "    --version  print \"lumivor\" and the version, such as \"lumivor 0.2\", and exit\n"
    "    --         end the options: \"lumivor -- -times.txt\" reads \"-times.txt\"\n"
    "\n"
    "ENVIRONMENT\n"
    "    LUMIVOR_SCALE  the screen's scale on Linux, a whole number from 1 to 8: the\n"
    "                   window and its boxes are drawn that many times as large; without\n"
    "                   it, the X resource Xft.dpi over 96. On Windows the scale is the\n"
    "                   monitor's dpi over 96, and the system scales nothing itself.\n"
    "\n"
    "EXIT STATUS\n"
    "    0  the window was closed, or bad data ended the program after its box\n"
    "    1  there is no display to open the window on (Linux)\n"
    "    2  the command line is wrong: an unknown option, a second FILE, or \"-\"\n";

namespace {

// The status the usage text gives for a wrong command line.
constexpr int ExitUsageError = 2;

// A fresh line with only the command set: no data file and no error.
TCommandLine Answer(TCommand command) {
  TCommandLine answered;
  answered.Command = command;
  return answered;
}

TCommandLine Refuse(const std::string& error) {
  TCommandLine refused = Answer(TCommand::Refused);
  // The hint is added here, so Error already reads as one complete line.
  refused.Error = error + " (see 'lumivor --help')";
  return refused;
}

}  // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
  TCommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // A lone "-" is never an option, and neither is anything after "--"; "-x" before it is. After
    // "--", even "--help" is taken as a FILE name.
    const bool option = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (option && argument == "--") {
      optionsEnded = true;
    } else if (option && argument == "--help") {
      // Returns at once, so "--help a b" prints help despite two FILEs, while an earlier fault
      // wins, as in "-z --help".
      return Answer(TCommand::Help);
    } else if (option && argument == "--version") {
      return Answer(TCommand::Version);
    } else if (option) {
      return Refuse("unknown option " + argument);
    } else if (!optionsEnded && argument == "-") {
      // Before "--" a lone dash is refused; after it, "-" is taken as a file's name.
      return Refuse("the data come from a FILE, not from standard input");
    } else if (line.DataFile) {
      return Refuse("only one FILE may be given, not also " + argument);
    } else {
      // The name is kept as typed; whether it exists is found out only when the data file is read.
      line.DataFile = argument;
    }
  }
  return line;
}

bool TakeCommandLine(int argc, const char* const* argv, int& exitCode) {
  const TCommandLine line = ParseCommandLine(argc, argv);
  // Zero unless the line is refused: help and version end the program with status 0.
  exitCode = 0;
  switch (line.Command) {
    case TCommand::Help:
      std::fputs(ProgramUsage, stdout);
      // false tells the caller not to open the window; exitCode then holds the status to end with.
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
  // Without FILE this leaves ChosenFile empty, so SourceDataFile falls back to the file beside the
  // program.
  SourceDataState.ChosenFile = line.DataFile;
  return true;
}
