/*
 * Pairs a ProgramRun with the display it shows on, so each close, box dismissal and exit wait uses
 * the same patience.
 */
#include "WindowRun.h"

WindowRun::WindowRun(XDisplay& display, double patience, const std::vector<std::string>& command,
                     const std::string& standardInput)
    : display_(display), patience_(patience), program_(command, standardInput) {}

std::optional<int> WindowRun::Close(Window window) {
  display_.RequestClose(window);
  return program_.WaitForExit(patience_);
}

std::optional<int> WindowRun::CloseBoxAndEnd(Window box) {
  display_.PressEnter(box);
  return program_.WaitForExit(patience_);
}
