#include "XvfbServer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

XvfbServer::XvfbServer() {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
  const std::string fd = std::to_string(ready[1]);
  // Without -noreset the server resets whenever its last client leaves, between two tests,
  // and refuses the next test's connection while it does.
  std::vector<std::string> command = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                      "2048x1536x24", "-nolisten",  "tcp", "-noreset"};
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  close(ready[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  char c;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
