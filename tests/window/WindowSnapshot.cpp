// window-snapshot [--menu] TITLE PNG: waits for the window with this title, saves its client
// area as PNG, then asks it to close as a window manager would. The run command uses it where
// there is no screen of its own. With --menu the picture shows the context menu a right click
// opens, as the README does.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "XDisplay.h"
#include "canvas/Bitmap.h"
#include "export/ChartPng.h"

namespace {

// Opens the context menu near the window's top-left corner and waits until it shows.
void OpenMenu(XDisplay& display, Window window) {
  const Picture before = display.Capture(window);
  display.RightClick(window, 120, 60);
  for (int wait = 0; wait < 100 && display.Capture(window).pixels == before.pixels; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the menu's window is mapped before it draws
}

}  // namespace

int main(int argc, char** argv) {
  const bool menu = argc == 4 && std::strcmp(argv[1], "--menu") == 0;
  if (argc != 3 && !menu) {
    std::fprintf(stderr, "usage: window-snapshot [--menu] TITLE PNG\n");
    return 2;
  }
  const char* title = argv[argc - 2];
  const char* png = argv[argc - 1];
  try {
    XDisplay display;
    const Window window = display.WaitForWindow(title, 15);
    if (window == 0) {
      std::fprintf(stderr, "window-snapshot: no window titled \"%s\"\n", title);
      return 1;
    }
    display.WaitForSettledPicture(window, 15);
    if (menu) OpenMenu(display, window);
    const Picture picture = menu ? display.CaptureScreenOver(window) : display.Capture(window);
    TBitmap bitmap(picture.width, picture.height);
    std::copy(picture.pixels.begin(), picture.pixels.end(), bitmap.ScanLine(0));
    std::string error;
    if (!WritePng(bitmap, png, error)) {
      std::fprintf(stderr, "window-snapshot: %s\n", error.c_str());
      return 1;
    }
    // The window closes once the menu is gone: while it is open the menu takes every event.
    if (menu) {
      display.PressKey(window, "Escape");
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    display.RequestClose(window);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window-snapshot: %s\n", error.what());
    return 1;
  }
  return 0;
}
