#pragma once
// weston, the Wayland compositor, on its headless back end with Xwayland: the program runs
// there as an X client of Xwayland, as on a Wayland desktop, and the test reads its window
// back through Xwayland. Its X display becomes DISPLAY.

#include "ProgramRun.h"
#include "TestFiles.h"

class WestonDesktop {
 public:
  // Waits at most `patience` seconds for Xwayland and weston's X window manager.
  explicit WestonDesktop(double patience);
  ~WestonDesktop();
  WestonDesktop(const WestonDesktop&) = delete;
  WestonDesktop& operator=(const WestonDesktop&) = delete;

 private:
  ScratchFolder runtime_;  // XDG_RUNTIME_DIR, where weston keeps its socket and its log
  ProgramRun compositor_;
  double patience_;
};
