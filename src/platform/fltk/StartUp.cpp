// The start-up code on Linux: the FLTK window system behind the program, which finds its own
// file through /proc.

#include <memory>
#include <string>
#include <vector>

#include "platform/StartUpSequence.h"
#include "platform/WinMain.h"
#include "platform/fltk/FltkBackend.h"
#include "platform/fltk/ProgramPath.h"

int main(int argc, char** argv) {
  // Linux has no show command: the window is always shown as designed.
  return RunProgram(std::vector<std::string>(argv, argv + argc), RunningProgramPath(), SW_SHOWNORMAL,
                    [] { return std::make_unique<FltkBackend>(); });
}
