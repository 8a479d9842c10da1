/*
 * Starts a program with fork and execvp, optionally with its standard input reopened from a file,
 * then polls waitpid every 20 ms for its end. ended_ marks a child already reaped, so Stop and the
 * destructor signal only one still running; the destructor kills and reaps it.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

ProgramRun::ProgramRun(const std::vector<std::string>& command, const std::string& standardInput) {
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    if (!standardInput.empty()) {
      const int input = open(standardInput.c_str(), O_RDWR);
      // The child ends with 127 when its input cannot be set up, as it does when execvp returns.
      if (input < 0 || dup2(input, STDIN_FILENO) < 0) _exit(127);
      close(input);
    }
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
}

ProgramRun::~ProgramRun() {
  if (ended_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::optional<int> ProgramRun::WaitForExit(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // do-while checks once even when seconds is 0.
  do {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      ended_ = true;
      // A death by signal maps to 128 plus its number, as shells report it: SIGTERM gives 143.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

std::optional<int> ProgramRun::Stop(double seconds) {
  if (!ended_) kill(pid_, SIGTERM);
  return WaitForExit(seconds);
}
