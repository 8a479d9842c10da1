// reload-clock PROGRAM DATAFILE SAVES: starts PROGRAM, whose window follows DATAFILE, waits
// for its first chart, then saves DATAFILE SAVES times with one of two schedules in turn,
// two saves in place and two by writing a new file renamed over it, and takes the time from
// each save until the window shows the chart of what was saved. Writes "MEDIAN WORST" in
// milliseconds. Exits with 1 when a chart does not come within five seconds.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Patience = std::chrono::seconds(5);
const char* const Schedules[] = {"4 1 7\n2 8 3\n", "3 5\n6 2\n"};

// The program's main window: the viewable top-level window whose instance is the application id.
Window FindWindow(Display* display) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  for (unsigned i = 0; i < count && found == 0; ++i) {
    XClassHint hint{};
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        XGetClassHint(display, children[i], &hint)) {
      if (std::strcmp(hint.res_name, "io.github.lumivor.Lumivor") == 0) found = children[i];
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// The window's pixels as the 24-bit screen of the benchmarks keeps them, 32 bits each and
// the top 8 unused; copied a row at a time, so that the clock looks often.
std::vector<uint32_t> Capture(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<uint32_t> pixels;
  if (image->bits_per_pixel == 32) {
    pixels.resize(static_cast<std::size_t>(image->width) * image->height);
    for (int y = 0; y < image->height; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y) * image->width], image->data + y * image->bytes_per_line,
                  static_cast<std::size_t>(image->width) * 4);
    }
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  }
  XDestroyImage(image);
  return pixels;
}

// A window that has drawn its chart shows more than its background.
bool IsDrawn(const std::vector<uint32_t>& pixels) {
  return std::adjacent_find(pixels.begin(), pixels.end(), std::not_equal_to<>()) != pixels.end();
}

// Waits until `done` holds, looking every millisecond; false when it has not within Patience.
template <typename Condition>
bool WaitUntil(Condition done) {
  const auto deadline = Clock::now() + Patience;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void Save(const std::string& path, const char* content, bool byRename) {
  const std::string written = byRename ? path + ".new" : path;
  std::ofstream(written, std::ios::binary) << content;
  if (byRename) std::rename(written.c_str(), path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: reload-clock PROGRAM DATAFILE SAVES\n", stderr);
    return 2;
  }
  const std::string dataFile = argv[2];
  const int saves = std::atoi(argv[3]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  // The window of a run before may not have gone yet.
  if (!WaitUntil([&] { return FindWindow(display) == 0; })) return 1;
  Save(dataFile, Schedules[1], false);
  const pid_t program = fork();
  if (program == 0) {
    execl(argv[1], argv[1], dataFile.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Window window = 0;
  // The picture of each schedule: the second is shown at the start, the first is learnt at
  // the first save, which is not timed. A picture that differs from both is one the window
  // is still putting on screen, a band at a time.
  std::vector<uint32_t> pictures[2];
  const auto settledPicture = [&](const std::vector<uint32_t>& other) {
    return WaitUntil([&] {
      std::vector<uint32_t> first = Capture(display, window);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (!IsDrawn(first) || first == other || Capture(display, window) != first) return false;
      pictures[other.empty() ? 1 : 0] = std::move(first);
      return true;
    });
  };
  bool ok = WaitUntil([&] { return (window = FindWindow(display)) != 0; }) && settledPicture({});
  Save(dataFile, Schedules[0], false);
  ok = ok && settledPicture(pictures[1]);
  std::vector<double> times;
  for (int save = 1; ok && save <= saves; ++save) {
    const auto start = Clock::now();
    Save(dataFile, Schedules[save % 2], (save / 2) % 2 == 1);
    ok = WaitUntil([&] { return Capture(display, window) == pictures[save % 2]; });
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
  XCloseDisplay(display);
  if (!ok) {
    std::fputs("reload-clock: the window did not show the saved chart\n", stderr);
    return 1;
  }
  std::sort(times.begin(), times.end());
  std::printf("%.3f %.3f\n", times[times.size() / 2], times.back());
  return 0;
}
