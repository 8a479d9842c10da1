#pragma once
// A program started for a test, in a folder of its own, with its end awaited.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class ProgramRun {
 public:
  // With `standardInput`, the program's standard input is that file opened for reading and
  // writing, as the shell's "<>" opens it.
  explicit ProgramRun(const std::vector<std::string>& command, const std::string& standardInput = "");
  ~ProgramRun();  // kills the program if it still runs
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // The exit status, or nothing if the program has not ended within `seconds`.
  std::optional<int> WaitForExit(double seconds);
  // Asks the program to end (SIGTERM), as a session ends, then waits as WaitForExit does.
  std::optional<int> Stop(double seconds);

 private:
  pid_t pid_;
  bool ended_ = false;
};
