// The floor of the window's benchmarks: the least an X11 client does to show a picture of its
// own. It maps a window of the main window's client size, fills a 32-bit bitmap of that size,
// puts it once the window is exposed and writes "shown" on standard output. Run as
// "minimal-x11-client resize N WIDTHxHEIGHT", it then resizes its window N times around that
// size (ResizeSizes.h), refilling and putting its bitmap at each new size, and writes the
// mean time per resize in milliseconds instead. It sends its bitmap with XPutImage, as the
// program does.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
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

Visual* ClientVisual(Client& client) { return DefaultVisual(client.display, DefaultScreen(client.display)); }
GC ClientGc(Client& client) { return DefaultGC(client.display, DefaultScreen(client.display)); }

// Fills the bitmap at the size, puts it and waits until the server has carried the put out.
void Show(Client& client, int width, int height) {
  client.pixels.resize(static_cast<std::size_t>(width) * height);
  std::fill(client.pixels.begin(), client.pixels.end(), Grey);
  XImage* image = XCreateImage(client.display, ClientVisual(client), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(client.pixels.data()), width, height, 32, 0);
  XPutImage(client.display, client.window, ClientGc(client), image, 0, 0, 0, 0, width, height);
  image->data = nullptr;  // the pixels stay the client's
  XDestroyImage(image);
  XSync(client.display, False);
}

}  // namespace

int main(int argc, char** argv) {
  int resizes = 0;
  WindowSize centre{};
  const bool resizing = ParseResizeRun(argc, argv, resizes, centre);

  Client client{XOpenDisplay(nullptr), 0, {}};
  if (client.display == nullptr) {
    std::fputs("minimal-x11-client: no display\n", stderr);
    return 1;
  }

  client.window =
      XCreateSimpleWindow(client.display, DefaultRootWindow(client.display), 0, 0, FirstWidth, FirstHeight, 0, 0, 0);
  XSelectInput(client.display, client.window, ExposureMask | StructureNotifyMask);
  XMapWindow(client.display, client.window);
  WaitFor(client, Expose);
  Show(client, FirstWidth, FirstHeight);
  if (!resizing) {
    PrintShown();
  } else {
    TimeResizes(resizes, centre, [&client](WindowSize size) {
      XResizeWindow(client.display, client.window, size.width, size.height);
      WaitFor(client, ConfigureNotify);
      Show(client, size.width, size.height);
    });
  }
  XCloseDisplay(client.display);
  return 0;
}
