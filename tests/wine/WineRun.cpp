/*
 * Helpers for the tests that run programs: the folder of the Windows builds, taken from the
 * environment; a Linux path written as a Wine path on drive Z:; and a command run with its
 * standard output captured along with its exit status.
 */
#include "WineRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

std::string WindowsPrograms() {
  const char* folder = std::getenv("LUMIVOR_WINDOWS_BIN");
  if (folder == nullptr || *folder == '\0') throw std::runtime_error("LUMIVOR_WINDOWS_BIN is not set");
  return folder;
}

// Example: "/tmp/a b/x.txt" becomes "Z:\tmp\a b\x.txt".
std::string WindowsPath(const std::string& path) {
  std::string windows = "Z:" + path;
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows;
}

Output RunCapturing(const std::vector<std::string>& command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    // Standard input and standard error go to /dev/null, so only standard output reaches the pipe.
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // A command that cannot be started ends with status 127.
    _exit(127);
  }
  // The parent closes its copy of the write end so that read sees end of file once the child ends.
  close(pipeEnds[1]);
  Output output;
  char buffer[4096];
  for (ssize_t read; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.text.append(buffer, read);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal reports 128 plus the signal number, as a shell does.
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return output;
}
