// The start-up code on Windows: the Windows backend behind the program, with the wide
// command line and the show command the process was started with, and the standard streams
// of the console it was started from, if any.

#include <memory>

#include "platform/StartUpSequence.h"
#include "platform/win32/ProcessStart.h"
#include "platform/win32/StandardStreams.h"
#include "platform/win32/Win32Backend.h"

int main() {
  ConnectStandardStreams();
  const int showCommand = StartShowCommand();
  return RunProgram(ProgramArguments(), ProgramFilePath(), showCommand,
                    [showCommand] { return std::make_unique<Win32Backend>(showCommand); });
}
