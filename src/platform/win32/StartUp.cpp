// The start-up code: hands the command line to the program, tells the application object
// where the program file lies, puts the Windows backend behind it with the show command the
// process was started with, runs the program's WinMain and destroys the forms once it has
// returned.

#include <exception>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/MessageBoxFlags.h"
#include "platform/WinMain.h"
#include "platform/win32/ProcessStart.h"
#include "platform/win32/StandardStreams.h"
#include "platform/win32/Win32Backend.h"

int main() {
  ConnectStandardStreams();
  const std::vector<std::string> arguments = ProgramArguments();
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  int answeredExitCode = 0;
  if (!TakeCommandLine(static_cast<int>(arguments.size()), argv.data(), answeredExitCode)) return answeredExitCode;
  Application->ExeName = ProgramFilePath();
  const int showCommand = StartShowCommand();
  int exitCode = 1;
  {
    Win32Backend backend(showCommand);
    Application->SetBackend(&backend);
    try {
      exitCode = WinMain(nullptr, nullptr, nullptr, showCommand);
    } catch (const std::exception& error) {
      // WinMain shows the program's own exceptions; anything else (such as memory running
      // out) ends the program here, with a word on why.
      backend.ShowMessageBox(error.what(), Application->Title, MB_OK | MB_ICONSTOP);
    }
    Application->DestroyComponents();
    Application->SetBackend(nullptr);
  }
  return exitCode;
}
