// The source side of an XDND drop (freedesktop.org's drag-and-drop protocol, version 4): the
// test's own window offers text/uri-list, enters the target, moves over it, drops, and hands
// the text over whenever the target converts the selection: FLTK asks after the drop, Wine
// already on entering.

#include <X11/Xatom.h>

#include <chrono>
#include <thread>

#include "XDisplay.h"

namespace {

// The version goes in the top byte of XdndEnter's second value: 4 << 24. Its low bit stays 0,
// which says the offered types, at most three, are listed in the message itself.
constexpr long XdndVersion = 4;

// Handles the events that reach the source until `done` says so, or the time is up.
template <typename Handler>
bool HandleUntil(Display* display, double seconds, Handler done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Each pass drains every pending event before the 10 ms sleep. Every event is handed to done, so
  // events it ignores are consumed and dropped.
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (done(event)) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

bool XDisplay::DropUriList(Window window, const std::string& uriList, double seconds) {
  const auto atom = [this](const char* name) { return XInternAtom(display_, name, False); };
  const Atom selection = atom("XdndSelection"), uriListType = atom("text/uri-list"), copy = atom("XdndActionCopy");
  const Atom status = atom("XdndStatus"), finished = atom("XdndFinished");
  const Window root = DefaultRootWindow(display_);
  // The source window is never mapped. It only needs to own XdndSelection and to be the window
  // that the target's replies name.
  const Window source = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
  // Owning the selection before XdndEnter lets a target convert it as early as entering.
  XSetSelectionOwner(display_, selection, source, CurrentTime);

  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child;
  XGetWindowAttributes(display_, window, &attributes);
  XTranslateCoordinates(display_, window, root, attributes.width / 2, attributes.height / 2, &x, &y, &child);

  SendClientMessage(window, NoEventMask, window, atom("XdndEnter"), static_cast<long>(source), XdndVersion << 24,
                    static_cast<long>(uriListType), 0, 0);
  // The pointer position packs root x into the high 16 bits and y into the low: (640, 360) gives
  // 41943040 + 360 = 41943400.
  SendClientMessage(window, NoEventMask, window, atom("XdndPosition"), static_cast<long>(source), 0,
                    (long{x} << 16) | y, CurrentTime, static_cast<long>(copy));
  // Answers any request for XdndSelection with the text, under whatever target and property the
  // requestor named, and then tells it with SelectionNotify that the property is ready.
  const auto handOver = [&](const XEvent& event) {
    if (event.type != SelectionRequest || event.xselectionrequest.selection != selection) return;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    XChangeProperty(display_, request.requestor, request.property, request.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(uriList.data()), static_cast<int>(uriList.size()));
    XEvent answer{};
    answer.xselection.type = SelectionNotify;
    answer.xselection.requestor = request.requestor;
    answer.xselection.selection = request.selection;
    answer.xselection.target = request.target;
    answer.xselection.property = request.property;
    answer.xselection.time = request.time;
    XSendEvent(display_, request.requestor, False, NoEventMask, &answer);
    XFlush(display_);
  };
  bool accepted = false;
  bool dropped = HandleUntil(display_, seconds, [&](const XEvent& event) {
    handOver(event);
    if (event.type != ClientMessage || event.xclient.message_type != status) return false;
    // Bit 0 of XdndStatus's second value says whether the target will take the drop. Only the
    // first status is used.
    accepted = (event.xclient.data.l[1] & 1) != 0;
    return true;
  });
  // A refusal, or no status in time, skips XdndDrop and gives false. The source window is
  // destroyed in every case, which ends its ownership of the selection.
  if (dropped && accepted) {
    SendClientMessage(window, NoEventMask, window, atom("XdndDrop"), static_cast<long>(source), 0, CurrentTime, 0, 0);
    // Requests can still arrive after the drop, so they are answered until XdndFinished comes.
    dropped = HandleUntil(display_, seconds, [&](const XEvent& event) {
      handOver(event);
      return event.type == ClientMessage && event.xclient.message_type == finished;
    });
  }
  XDestroyWindow(display_, source);
  XFlush(display_);
  return dropped && accepted;
}
