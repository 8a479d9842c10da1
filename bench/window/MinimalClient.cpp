// The floor of the window's benchmarks: the least an X11 client does to show a picture of its
// own. It maps a window of the main window's client size, fills a 32-bit bitmap of that size,
// puts it once the window is exposed and writes "shown" on standard output. Run as
// "minimal-x11-client resize N", it then resizes its window N times through ResizeSizes,
// refilling and putting its bitmap at each new size, and writes the mean time per resize in
// milliseconds instead.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ResizeSizes.h"

namespace {

constexpr uint32_t Grey = 0x808080;

struct Client {
  Display* display;
  Window window;
  std::vector<uint32_t> pixels;
};

void WaitFor(Client& client, int type) {
  XEvent event;
  do XWindowEvent(client.display, client.window, ExposureMask | StructureNotifyMask, &event);
  while (event.type != type);
}

void FillAndPut(Client& client, int width, int height) {
  client.pixels.resize(static_cast<std::size_t>(width) * height);
  std::fill(client.pixels.begin(), client.pixels.end(), Grey);
  XImage* image = XCreateImage(client.display, DefaultVisual(client.display, DefaultScreen(client.display)), 24,
                               ZPixmap, 0, reinterpret_cast<char*>(client.pixels.data()), width, height, 32, 0);
  XPutImage(client.display, client.window, DefaultGC(client.display, DefaultScreen(client.display)), image, 0, 0, 0,
            0, width, height);
  image->data = nullptr;  // the pixels stay the client's
  XDestroyImage(image);
  XSync(client.display, False);
}

}  // namespace

int main(int argc, char** argv) {
  const int resizes = argc == 3 && std::string(argv[1]) == "resize" ? std::atoi(argv[2]) : 0;
  Client client{XOpenDisplay(nullptr), 0, {}};
  if (client.display == nullptr) {
    std::fputs("minimal-x11-client: no display\n", stderr);
    return 1;
  }
  client.window = XCreateSimpleWindow(client.display, DefaultRootWindow(client.display), 0, 0, FirstWidth,
                                      FirstHeight, 0, 0, 0);
  XSelectInput(client.display, client.window, ExposureMask | StructureNotifyMask);
  XMapWindow(client.display, client.window);
  WaitFor(client, Expose);
  FillAndPut(client, FirstWidth, FirstHeight);
  if (resizes == 0) {
    PrintShown();
  } else {
    TimeResizes(resizes, [&client](WindowSize size) {
      XResizeWindow(client.display, client.window, size.width, size.height);
      WaitFor(client, ConfigureNotify);
      FillAndPut(client, size.width, size.height);
    });
  }
  XCloseDisplay(client.display);
  return 0;
}
