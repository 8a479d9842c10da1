// run-clock COMMAND [ARGUMENT...]: runs the command once and writes one line,
// "MILLISECONDS PEAK_RSS_KB FIRST_LINE": the time from just before the command is started
// until it writes its first line on standard output, the peak resident memory of its whole
// run, and that line. Exits with 1 when the command writes no line or fails.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: run-clock COMMAND [ARGUMENT...]\n", stderr);
    return 2;
  }
  int output[2];
  if (pipe(output) != 0) return 1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  close(output[1]);

  std::string line;
  char c;
  while (read(output[0], &c, 1) == 1 && c != '\n') line += c;
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  while (read(output[0], &c, 1) == 1) {
  }
  close(output[0]);

  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "run-clock: %s wrote no line or failed\n", argv[1]);
    return 1;
  }
  std::printf("%.3f %ld %s\n", elapsed.count(), usage.ru_maxrss, line.c_str());
  return 0;
}
