#pragma once
// The program's command line: "lumivor [FILE]", or "--help" or "--version" alone.

#include <optional>
#include <string>

enum class TCommand { Run, Help, Version, Refused };

struct TCommandLine {
  TCommand Command = TCommand::Run;
  std::optional<std::string> DataFile;
  std::string Error;  // why the command line was refused, one line without its end
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);

extern const char* const ProgramUsage;
