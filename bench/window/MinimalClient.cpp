// The floor of the window's benchmarks: the least an X11 client does to show a picture of its
// own. It maps a window of the main window's client size, fills a 32-bit bitmap of that size,
// puts it once the window is exposed and writes "shown" on standard output. Run as
// "minimal-x11-client [--shared-memory] resize N WIDTHxHEIGHT", it then resizes its window
// N times around that size (ResizeSizes.h), refilling and putting its bitmap at each new
// size, and writes the mean time per resize in milliseconds instead.
//
// It sends its bitmap with XPutImage, as toolkits without shared memory do. With
// --shared-memory it keeps the bitmap in a segment shared with the server (MIT-SHM), made
// again only when the bitmap grows, fills it there and waits for each put's completion
// before it fills it again.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ResizeSizes.h"

namespace {

constexpr uint32_t Grey = 0x808080;

struct Client {
  Display* display;
  Window window;
  std::vector<uint32_t> pixels;
  XShmSegmentInfo segment;
  std::size_t segmentPixels;
};

void WaitFor(Client& client, int type) {
  XEvent event;
  do XWindowEvent(client.display, client.window, ExposureMask | StructureNotifyMask, &event);
  while (event.type != type);
}

Visual* ClientVisual(Client& client) { return DefaultVisual(client.display, DefaultScreen(client.display)); }
GC ClientGc(Client& client) { return DefaultGC(client.display, DefaultScreen(client.display)); }

void FillAndPut(Client& client, int width, int height) {
  client.pixels.resize(static_cast<std::size_t>(width) * height);
  std::fill(client.pixels.begin(), client.pixels.end(), Grey);
  XImage* image = XCreateImage(client.display, ClientVisual(client), 24, ZPixmap, 0,
                               reinterpret_cast<char*>(client.pixels.data()), width, height, 32, 0);
  XPutImage(client.display, client.window, ClientGc(client), image, 0, 0, 0, 0, width, height);
  image->data = nullptr;  // the pixels stay the client's
  XDestroyImage(image);
}

uint32_t* SharedRoom(Client& client, std::size_t count) {
  XShmSegmentInfo& segment = client.segment;
  if (count <= client.segmentPixels) return reinterpret_cast<uint32_t*>(segment.shmaddr);
  if (client.segmentPixels > 0) {
    XShmDetach(client.display, &segment);
    shmdt(segment.shmaddr);
  }
  segment.shmid = shmget(IPC_PRIVATE, count * sizeof(uint32_t), IPC_CREAT | 0600);
  segment.shmaddr = segment.shmid < 0 ? nullptr : static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  if (segment.shmaddr == nullptr || segment.shmaddr == reinterpret_cast<char*>(-1)) {
    std::perror("minimal-x11-client: shared memory");
    std::exit(1);
  }
  segment.readOnly = False;
  XShmAttach(client.display, &segment);
  XSync(client.display, False);
  shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides have let go of it
  client.segmentPixels = count;
  return reinterpret_cast<uint32_t*>(segment.shmaddr);
}

Bool IsOfType(Display*, XEvent* event, XPointer type) { return event->type == *reinterpret_cast<int*>(type); }

void FillAndPutShared(Client& client, int width, int height) {
  uint32_t* pixels = SharedRoom(client, static_cast<std::size_t>(width) * height);
  std::fill(pixels, pixels + static_cast<std::size_t>(width) * height, Grey);
  XImage* image = XShmCreateImage(client.display, ClientVisual(client), 24, ZPixmap, reinterpret_cast<char*>(pixels),
                                  &client.segment, width, height);
  XShmPutImage(client.display, client.window, ClientGc(client), image, 0, 0, 0, 0, width, height, True);
  XDestroyImage(image);
  int completion = XShmGetEventBase(client.display) + ShmCompletion;
  XEvent event;
  XIfEvent(client.display, &event, IsOfType, reinterpret_cast<XPointer>(&completion));
}

}  // namespace

int main(int argc, char** argv) {
  const bool shared = argc > 1 && std::strcmp(argv[1], "--shared-memory") == 0;
  if (shared) {
    --argc;
    ++argv;
  }
  int resizes = 0;
  WindowSize centre{};
  const bool resizing = ParseResizeRun(argc, argv, resizes, centre);

  Client client{XOpenDisplay(nullptr), 0, {}, {}, 0};
  if (client.display == nullptr) {
    std::fputs("minimal-x11-client: no display\n", stderr);
    return 1;
  }
  if (shared && !XShmQueryExtension(client.display)) {
    std::fputs("minimal-x11-client: the server offers no MIT-SHM\n", stderr);
    return 1;
  }
  const auto show = [&client, shared](int width, int height) {
    (shared ? FillAndPutShared : FillAndPut)(client, width, height);
    XSync(client.display, False);
  };

  client.window = XCreateSimpleWindow(client.display, DefaultRootWindow(client.display), 0, 0, FirstWidth,
                                      FirstHeight, 0, 0, 0);
  XSelectInput(client.display, client.window, ExposureMask | StructureNotifyMask);
  XMapWindow(client.display, client.window);
  WaitFor(client, Expose);
  show(FirstWidth, FirstHeight);
  if (!resizing) {
    PrintShown();
  } else {
    TimeResizes(resizes, centre, [&client, &show](WindowSize size) {
      XResizeWindow(client.display, client.window, size.width, size.height);
      WaitFor(client, ConfigureNotify);
      show(size.width, size.height);
    });
  }
  XCloseDisplay(client.display);
  return 0;
}
