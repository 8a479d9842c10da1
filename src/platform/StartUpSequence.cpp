/*
 * The command line is taken first and may end the program with its own status before any backend
 * exists. Only then is the backend made and installed, WinMain run, and the forms destroyed.
 */
#include "platform/StartUpSequence.h"

#include <cstdio>
#include <exception>

#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/MessageBoxFlags.h"
#include "platform/WinMain.h"

int RunProgram(const std::vector<std::string>& arguments, const std::string& exeName, int showCommand,
               const std::function<std::unique_ptr<TBackend>()>& makeBackend) {
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  // The list ends with a null pointer, as a C program's argv does.
  argv.push_back(nullptr);
  int answeredExitCode = 0;
  if (!TakeCommandLine(static_cast<int>(arguments.size()), argv.data(), answeredExitCode)) return answeredExitCode;

  Application->ExeName = exeName;
  const std::unique_ptr<TBackend> backend = makeBackend();
  Application->SetBackend(backend.get());
  // Stays 1 when WinMain throws.
  int exitCode = 1;
  try {
    exitCode = WinMain(nullptr, nullptr, nullptr, showCommand);
  } catch (const std::exception& error) {
    // WinMain shows the program's own exceptions; anything else ends the program here.
    std::fprintf(stderr, "lumivor: %s\n", error.what());
    backend->ShowMessageBox(error.what(), Application->Title, MB_OK | MB_ICONSTOP);
  }
  // The forms are destroyed while the backend is still installed; it is detached next and freed
  // when `backend` leaves scope.
  Application->DestroyComponents();
  Application->SetBackend(nullptr);
  return exitCode;
}
