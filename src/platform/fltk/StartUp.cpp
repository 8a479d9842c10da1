// The start-up code: hands the command line to the program, tells the application object
// where the program file lies, puts the FLTK window system behind it, runs the program's
// WinMain and destroys the forms once it has returned.

#include <cstdio>
#include <exception>

#include "platform/Application.h"
#include "platform/WinMain.h"
#include "platform/fltk/FltkBackend.h"
#include "platform/fltk/ProgramPath.h"

int main(int argc, char** argv) {
  // Help, version and a wrong command line need no display.
  int answeredExitCode = 0;
  if (!TakeCommandLine(argc, argv, answeredExitCode)) return answeredExitCode;
  Application->ExeName = RunningProgramPath();
  FltkBackend backend;
  Application->SetBackend(&backend);
  int exitCode = 1;
  try {
    exitCode = WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
  } catch (const std::exception& error) {
    // WinMain shows the program's own exceptions; anything else (such as memory running
    // out) ends the program here, with a word on why.
    std::fprintf(stderr, "lumivor: %s\n", error.what());
  }
  Application->DestroyComponents();
  Application->SetBackend(nullptr);
  return exitCode;
}
