#pragma once
// What the program's measuring start-up and the minimal X11 clients share, so that both sides
// of a ratio do the same: the window's first size, the sizes a resize run goes through, the
// command line of a resize run, and how the result is written.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

// The main window's designed client area.
constexpr int FirstWidth = 858;
constexpr int FirstHeight = 457;

struct WindowSize {
  int width;
  int height;
};

// A border dragged to and fro around `centre`: larger and smaller by a few per cent, in an
// order where every step changes both sides.
inline WindowSize ResizeSize(WindowSize centre, int step) {
  constexpr int PerMille[] = {1040, 960, 1020, 1000, 980};
  const int factor = PerMille[step % (sizeof PerMille / sizeof PerMille[0])];
  return {centre.width * factor / 1000, centre.height * factor / 1000};
}
constexpr int ResizeCycle = 5;

// "resize N WIDTHxHEIGHT" after the program's name: N resizes around that size. False for
// any other command line, which asks for the start alone.
inline bool ParseResizeRun(int argc, char** argv, int& resizes, WindowSize& centre) {
  if (argc != 4 || std::string(argv[1]) != "resize") return false;
  resizes = std::atoi(argv[2]);
  return std::sscanf(argv[3], "%dx%d", &centre.width, &centre.height) == 2 && resizes > 0 && centre.width > 0 &&
         centre.height > 0;
}

// Resizes through one cycle around `centre` untimed, so that memory grown for the largest
// size and other first-time work do not count, then `resizes` times timed, `resize(size)`
// returning once the picture at that size is on screen; writes the line a resize run ends
// with: the mean time per resize in milliseconds.
template <class Resize>
void TimeResizes(int resizes, WindowSize centre, Resize resize) {
  for (int step = 0; step < ResizeCycle; ++step) resize(ResizeSize(centre, step));
  const auto start = std::chrono::steady_clock::now();
  for (int step = 0; step < resizes; ++step) resize(ResizeSize(centre, step));
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%.4f\n", elapsed.count() / resizes);
  std::fflush(stdout);
}

// The line that tells the run's clock that the first picture is on screen.
inline void PrintShown() {
  std::puts("shown");
  std::fflush(stdout);
}
