#pragma once
// A private X server for the window tests: Xvfb on a free display, which becomes DISPLAY
// for the test and for the programs it starts. Its screen holds the window of the designed
// size drawn twice as large, since only what lies on the screen can be read back.

#include <sys/types.h>

#include <string>

class XvfbServer {
 public:
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};
