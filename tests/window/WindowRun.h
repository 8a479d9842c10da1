#pragma once
// A window program run for a test as a person runs it: started, its main window or its box
// waited for on the display, closed as a window manager's close button or Enter closes it,
// and its end awaited. Every wait is bounded by the run's patience.

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "XDisplay.h"

class WindowRun {
 public:
  // `command` and `standardInput` as for ProgramRun.
  WindowRun(XDisplay& display, double patience, const std::vector<std::string>& command,
            const std::string& standardInput = "");

  // The viewable top-level window with this title; 0 when it has not come in time.
  Window WaitForWindow(const std::string& title) { return display_.WaitForWindow(title, patience_); }
  // The close request of a window manager's close button, then the program's exit status.
  std::optional<int> Close(Window window);
  // Enter in the box, whose closing ends the program, then the program's exit status.
  std::optional<int> CloseBoxAndEnd(Window box);
  // The exit status, or nothing if the program has not ended within `seconds`.
  std::optional<int> WaitForExit(double seconds) { return program_.WaitForExit(seconds); }

 private:
  XDisplay& display_;
  double patience_;
  ProgramRun program_;
};
