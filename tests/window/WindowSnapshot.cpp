// window-snapshot TITLE PNG: waits for the window with this title, saves its client area as
// PNG, then asks it to close as a window manager would. The run command uses it where there
// is no screen of its own.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "XDisplay.h"
#include "canvas/Bitmap.h"
#include "export/ChartPng.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window-snapshot TITLE PNG\n");
    return 2;
  }
  try {
    XDisplay display;
    const Window window = display.WaitForWindow(argv[1], 15);
    if (window == 0) {
      std::fprintf(stderr, "window-snapshot: no window titled \"%s\"\n", argv[1]);
      return 1;
    }
    display.WaitForSettledPicture(window, 15);
    const Picture picture = display.Capture(window);
    TBitmap bitmap(picture.width, picture.height);
    std::copy(picture.pixels.begin(), picture.pixels.end(), bitmap.ScanLine(0));
    std::string error;
    if (!WritePng(bitmap, argv[2], error)) {
      std::fprintf(stderr, "window-snapshot: %s\n", error.c_str());
      return 1;
    }
    display.RequestClose(window);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window-snapshot: %s\n", error.what());
    return 1;
  }
  return 0;
}
