#pragma once
// What the program's measuring start-up and the minimal X11 client share, so that both sides
// of a ratio do the same: the window's first size, the sizes a resize run goes through, and
// how the result is written.

#include <chrono>
#include <cstdio>

// The main window's designed client area.
constexpr int FirstWidth = 858;
constexpr int FirstHeight = 457;

struct WindowSize {
  int width;
  int height;
};

// Larger and smaller than the first size, in an order where every step changes both sides.
constexpr WindowSize ResizeSizes[] = {{1280, 720}, {640, 360}, {1600, 900}, {858, 457}, {1024, 576}};
constexpr int ResizeSizeCount = sizeof ResizeSizes / sizeof ResizeSizes[0];

// Resizes `resizes` times through ResizeSizes, `resize(size)` returning once the picture at
// that size is on screen, and writes the line a resize run ends with: the mean time per
// resize in milliseconds.
template <class Resize>
void TimeResizes(int resizes, Resize resize) {
  const auto start = std::chrono::steady_clock::now();
  for (int step = 0; step < resizes; ++step) resize(ResizeSizes[step % ResizeSizeCount]);
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%.4f\n", elapsed.count() / resizes);
  std::fflush(stdout);
}

// The line that tells the run's clock that the first picture is on screen.
inline void PrintShown() {
  std::puts("shown");
  std::fflush(stdout);
}
