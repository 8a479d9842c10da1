#pragma once
// A private Xvfb with openbox on it, a reparenting window manager as users run one: it frames
// each window and obeys what EWMH lets other programs ask of it. It becomes DISPLAY.

#include "ProgramRun.h"
#include "XvfbServer.h"

class OpenboxDesktop {
 public:
  // Waits at most `patience` seconds for openbox to take over the screen.
  explicit OpenboxDesktop(double patience);

 private:
  XvfbServer server_;
  ProgramRun manager_;
};
