/*
 * Wraps one Xlib connection for the window tests: it finds windows by their _NET_WM_NAME, reads
 * their pixels with XGetImage, and sends synthetic key, button and client-message events to them
 * or to the window manager. Every Wait method is built on PollUntil, which reruns a query every 50
 * ms until it holds or a deadline passes, so these methods return what the last query found rather
 * than blocking on events. The constructor installs an error handler that swallows the errors of
 * windows that vanish mid-query, so the query fails on its own instead of ending the process. Most
 * requests end with XFlush or XSync, so the server has them before the next poll looks.
 */
#include "XDisplay.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// The condition runs before the deadline is checked, so it runs at least once even with seconds of
// 0, and once more after a 50 ms sleep if the clock has not yet passed the deadline.
template <typename Condition>
bool PollUntil(double seconds, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    // After the deadline the condition is not tried again, so a wait can overrun by up to one 50
    // ms sleep plus one condition run.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// Holds the handler that was installed before the first XDisplay was built, and is shared by every
// XDisplay in the process.
XErrorHandler DefaultErrorHandler = nullptr;

// A window may vanish between being listed and being asked about, as a closing box does: the
// call that asked fails and says so, and the test goes on. Any other error ends it as usual.
int IgnoreVanishedWindows(Display* display, XErrorEvent* error) {
  // Returning here, instead of passing on to the saved handler, keeps Xlib's default handler from
  // printing and exiting; the failed call then returns its own failure value, such as 0 from
  // XGetWindowAttributes.
  if (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch) return 0;
  return DefaultErrorHandler(display, error);
}

}  // namespace

XDisplay::XDisplay() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
  // The check keeps a second XDisplay from saving IgnoreVanishedWindows as the fallback, which
  // would make the handler call itself for any other error.
  const XErrorHandler previous = XSetErrorHandler(IgnoreVanishedWindows);
  if (previous != IgnoreVanishedWindows) DefaultErrorHandler = previous;
}

XDisplay::~XDisplay() { XCloseDisplay(display_); }

// Asks for _NET_WM_NAME as UTF8_STRING, up to 1024 32-bit units. A window without the property
// gives an empty title, which never equals a non-empty caption.
std::string XDisplay::Title(Window window) {
  const Atom netWmName = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display_, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    // With format 8, count is the number of bytes, so the title keeps the raw UTF-8 bytes and
    // compares bytewise with the captions.
    title.assign(reinterpret_cast<char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return title;
}

// Xutf8TextPropertyToTextList converts STRING, COMPOUND_TEXT or UTF8_STRING to UTF-8, and only the
// first string of the list is kept. A positive return, which counts characters it could not
// convert, also leaves the result empty.
std::string XDisplay::DecodedText(Window window, Atom property) {
  XTextProperty text{};
  std::string decoded;
  if (XGetTextProperty(display_, window, &text, property) == 0) return decoded;
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(display_, &text, &list, &count) == Success && count > 0) decoded = list[0];
  if (list != nullptr) XFreeStringList(list);
  // text.value is the property's buffer from XGetTextProperty. It is freed after the list, which
  // holds its own copies.
  XFree(text.value);
  return decoded;
}

std::string XDisplay::OldStyleTitle(Window window) { return DecodedText(window, XA_WM_NAME); }

std::string XDisplay::OldStyleIconTitle(Window window) { return DecodedText(window, XA_WM_ICON_NAME); }

// res_name is the first of the two strings in WM_CLASS. A window without WM_CLASS gives "".
std::string XDisplay::InstanceName(Window window) {
  XClassHint hint{};
  if (XGetClassHint(display_, window, &hint) == 0) return "";
  std::string name = hint.res_name != nullptr ? hint.res_name : "";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return name;
}

// XQueryTree lists children from the bottom of the stack to the top, which IsAbove relies on. A
// failed query, such as one on a vanished window, gives an empty list.
std::vector<Window> XDisplay::Children(Window window) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> list;
  if (XQueryTree(display_, window, &root, &parent, &children, &count) != 0) list.assign(children, children + count);
  if (children != nullptr) XFree(children);
  return list;
}

// Looks only two levels down: the root's children, and each of their children. This covers a
// client mapped straight on the root and a client inside a reparenting manager's frame; a window
// nested deeper is never found.
Window XDisplay::FindWindow(const std::string& title, Window owner) {
  const auto ownedByOwner = [&](Window window) {
    Window ownedBy = 0;
    // An owner of 0 accepts every window. Otherwise the window needs a WM_TRANSIENT_FOR that names
    // exactly this owner.
    return owner == 0 || (XGetTransientForHint(display_, window, &ownedBy) != 0 && ownedBy == owner);
  };
  const auto viewableWithTitle = [&](Window window) {
    XWindowAttributes attributes;
    // The checks run cheapest first and stop at the first failure. An unmapped window, or one that
    // vanished so that XGetWindowAttributes returns 0, is skipped even when its title matches.
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable &&
           Title(window) == title && ownedByOwner(window);
  };
  // The first match in bottom-to-top order is returned, so of two matching windows the lower one
  // wins.
  for (const Window topLevel : Children(DefaultRootWindow(display_))) {
    if (viewableWithTitle(topLevel)) return topLevel;
    for (const Window framed : Children(topLevel)) {
      if (viewableWithTitle(framed)) return framed;
    }
  }
  return 0;
}

bool XDisplay::WaitForWindowManager(double seconds) {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  const auto announced = [&] {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // The manager announces itself with a WINDOW-typed property on the root that holds one window
    // id; count == 1 checks for exactly that.
    const bool present = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW, &type,
                                            &format, &count, &after, &data) == Success &&
                         count == 1;
    if (data != nullptr) XFree(data);
    return present;
  };
  // openbox announces itself before it takes windows, and drops the maps asked of it in
  // between: a window of the test's own is mapped again until the manager has framed it.
  const Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
  // Each poll asks for the map again. Any reparenting the manager does after this XSync is seen
  // only by a later poll's IsFramed.
  const bool framed = PollUntil(seconds, [&] {
    if (!announced()) return false;
    XMapWindow(display_, probe);
    XSync(display_, False);
    return IsFramed(probe);
  });
  // The probe is destroyed whether or not it was framed, so none of the test's own windows is left
  // behind.
  XDestroyWindow(display_, probe);
  XSync(display_, False);
  return framed;
}

Window XDisplay::WaitForWindow(const std::string& title, double seconds) {
  Window found = 0;
  // found keeps the last query's result, so a timeout yields 0 without the return value of
  // PollUntil being needed.
  PollUntil(seconds, [&] { return (found = FindWindow(title)) != 0; });
  return found;
}

Window XDisplay::WaitForOwnedWindow(const std::string& title, Window owner, double seconds) {
  Window found = 0;
  PollUntil(seconds, [&] { return (found = FindWindow(title, owner)) != 0; });
  return found;
}

// Only viewable windows count, so a window that still exists but is unmapped counts as gone.
bool XDisplay::WaitUntilNoWindow(const std::string& title, double seconds) {
  return PollUntil(seconds, [&] { return FindWindow(title) == 0; });
}

Picture XDisplay::Capture(Window window) {
  XWindowAttributes attributes;
  // A window that is gone gives an empty Picture.
  if (!XGetWindowAttributes(display_, window, &attributes)) return Picture();
  return CaptureArea(window, 0, 0, attributes.width, attributes.height);
}

// Reads the root at the window's position in root coordinates, so anything stacked over the window
// shows up in the result, unlike Capture.
Picture XDisplay::CaptureScreenOver(Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return Picture();
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return CaptureArea(DefaultRootWindow(display_), x, y, attributes.width, attributes.height);
}

// A failed XGetImage, for example on an area that is not on screen, gives an empty Picture.
// Otherwise pixels run row by row, with (x, y) at index y*width+x; at 858x457 that is 392106
// entries.
Picture XDisplay::CaptureArea(Window drawable, int x, int y, int width, int height) {
  Picture picture;
  XImage* image = XGetImage(display_, drawable, x, y, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    // The mask keeps the low 24 bits, the red, green and blue of the 24-bit screen, and drops any
    // bits above them.
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return picture;
}

bool XDisplay::WaitForPicture(Window window, const Picture& expected, double seconds) {
  // The comparison uses Picture's operator==. A window that cannot be read gives an empty Picture,
  // which matches only an empty expected one.
  return PollUntil(seconds, [&] { return Capture(window) == expected; });
}

void XDisplay::WaitForSettledPicture(Window window, double seconds) {
  Picture previous;
  // previous starts empty, so the first poll can never be settled: at least two captures 50 ms
  // apart must agree. A window of one solid colour never counts as drawn and uses up the full
  // wait; the method returns nothing either way.
  PollUntil(seconds, [&] {
    Picture current = Capture(window);
    const bool drawn = !current.pixels.empty() &&
                       current.pixels.end() != std::find_if(current.pixels.begin(), current.pixels.end(),
                                                            [&](uint32_t p) { return p != current.pixels[0]; });
    const bool settled = drawn && current == previous;
    previous = std::move(current);
    return settled;
  });
}

std::string XDisplay::OwnerTitle(Window window) {
  Window owner = 0;
  // A missing hint, or a hint that names window 0, both give "".
  if (XGetTransientForHint(display_, window, &owner) == 0 || owner == 0) return std::string();
  return Title(owner);
}

void XDisplay::SetResources(const std::string& resources) {
  const Window root = DefaultRootWindow(display_);
  if (resources.empty()) {
    XDeleteProperty(display_, root, XA_RESOURCE_MANAGER);
  } else {
    // PropModeReplace overwrites the whole RESOURCE_MANAGER text. The XSync that follows makes
    // sure the server holds it before a program started next reads it.
    XChangeProperty(display_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
  }
  XSync(display_, False);
}

bool XDisplay::IsFramed(Window window) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  // A window that cannot be queried counts as unframed. The children list is fetched only because
  // XQueryTree returns one, and it is freed unused.
  if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0) return false;
  if (children != nullptr) XFree(children);
  return parent != root;
}

std::pair<int, int> XDisplay::Size(Window window) {
  XWindowAttributes attributes;
  // {0, 0} means the window could not be read, for example because it is gone.
  if (!XGetWindowAttributes(display_, window, &attributes)) return {0, 0};
  return {attributes.width, attributes.height};
}

void XDisplay::SendClientMessage(Window destination, long eventMask, Window window, Atom type, long l0, long l1,
                                 long l2, long l3, long l4) {
  // Format 32 carries the five values as longs. Propagation is off, and with NoEventMask X
  // delivers the event to the client that created the destination.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = l0;
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  event.xclient.data.l[4] = l4;
  XSendEvent(display_, destination, False, eventMask, &event);
  XFlush(display_);
}

void XDisplay::SendToManager(Window window, const char* messageType, long l0, long l1, long l2, long l3, long l4) {
  // EWMH requests go to the root with both substructure masks, so the manager that selected
  // redirection on the root receives them.
  SendClientMessage(DefaultRootWindow(display_), SubstructureRedirectMask | SubstructureNotifyMask, window,
                    XInternAtom(display_, messageType, False), l0, l1, l2, l3, l4);
}

// The source of each request is 2, a pager, which managers obey without asking about focus.
constexpr long FromAPager = 2;

void XDisplay::AskManagerToResize(Window window, int width, int height) {
  // Bits 10 and 11 say that width and height are given, so the x and y of 0 are ignored. The
  // source sits in bits 12 to 15, and the gravity byte of 0 means the window's own. Worked value:
  // 1024 + 2048 + (2 << 12) = 11264.
  constexpr long WidthAndHeightGiven = (1 << 10) | (1 << 11);
  SendToManager(window, "_NET_MOVERESIZE_WINDOW", WidthAndHeightGiven | (FromAPager << 12), 0, 0, width, height);
}

void XDisplay::AskManagerToMaximize(Window window) {
  constexpr long Add = 1;
  // _NET_WM_STATE carries an action (1 adds the state), up to two state atoms, and the source
  // indication.
  SendToManager(window, "_NET_WM_STATE", Add,
                static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), FromAPager, 0);
}

void XDisplay::AskManagerToClose(Window window) {
  // _NET_CLOSE_WINDOW carries a timestamp and the source indication; the manager then decides how
  // to close the window.
  SendToManager(window, "_NET_CLOSE_WINDOW", CurrentTime, FromAPager, 0, 0, 0);
}

void XDisplay::Resize(Window window, int width, int height) {
  // This goes straight from the client and not through the manager. Under a manager that redirects
  // the root's substructure it becomes a configure request, which the manager may change. XFlush
  // sends it but does not wait.
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFlush(display_);
}

void XDisplay::CoverAndUncover(Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display_, window, &attributes);
  int x = 0;
  int y = 0;
  Window child;
  XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child);
  XSetWindowAttributes cover{};
  // override_redirect keeps the manager from framing or delaying the cover. It spans the middle
  // half of the window: a window of 858x457 at root (100, 50) gets a cover of 429x228 at (314,
  // 164).
  cover.override_redirect = True;
  cover.background_pixel = BlackPixel(display_, DefaultScreen(display_));
  const Window over =
      XCreateWindow(display_, attributes.root, x + attributes.width / 4, y + attributes.height / 4,
                    static_cast<unsigned>(attributes.width / 2), static_cast<unsigned>(attributes.height / 2), 0,
                    CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &cover);
  XMapRaised(display_, over);
  XSync(display_, False);  // the server paints it black as it maps it
  XDestroyWindow(display_, over);
  // The XSync makes sure the uncovering has reached the server before the caller looks at the
  // window.
  XSync(display_, False);
}

Window XDisplay::ShowWindowOnTop() {
  const Window root = DefaultRootWindow(display_);
  // Not override-redirect, so a manager frames the window and decides its stacking. It lasts until
  // the caller destroys it or the connection closes.
  const Window window = XCreateSimpleWindow(display_, root, 0, 0, 200, 100, 0, 0, 0);
  XMapRaised(display_, window);
  XSync(display_, False);
  return window;
}

// The root's children come from the bottom of the stack to its top.
bool XDisplay::IsAbove(Window upper, Window lower) {
  // Under a reparenting manager the root's children are frames, so a reparented client window is
  // not in this list and the answer is false. A window missing from the list also gives false.
  const std::vector<Window> stack = Children(DefaultRootWindow(display_));
  const auto upperAt = std::find(stack.begin(), stack.end(), upper);
  const auto lowerAt = std::find(stack.begin(), stack.end(), lower);
  return upperAt != stack.end() && lowerAt != stack.end() && upperAt > lowerAt;
}

void XDisplay::PressEnter(Window window) { PressKey(window, "Return"); }

void XDisplay::PressKey(Window window, const char* keyName, unsigned state) {
  // XStringToKeysym maps the X key name to its symbol.
  PressKeySym(window, XStringToKeysym(keyName), state);
}

// Printable ASCII characters are their own key symbols; those on a shifted key take Shift.
void XDisplay::TypeText(Window window, const std::string& text) {
  for (const char character : text) {
    // The byte's value is used as the key symbol. For 'A' the key's first symbol is 'a', which
    // differs, so Shift is held; for 'a' it matches, so no modifier is held.
    const KeySym symbol = static_cast<unsigned char>(character);
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != symbol;
    PressKeySym(window, symbol, shifted ? ShiftMask : 0);
    // The 30 ms pause between characters sets the typing pace.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

bool XDisplay::ChooseInFileDialog(const std::string& title, const std::string& typed, int erased, double seconds) {
  const Window dialog = WaitForWindow(title, seconds);
  if (dialog == 0) return false;
  // End puts the caret after the name, so the BackSpaces erase from its end. For example,
  // "data.txt" with erased 3 and typed "csv" becomes "data.csv".
  PressKey(dialog, "End");
  for (int i = 0; i < erased; ++i) PressKey(dialog, "BackSpace");
  TypeText(dialog, typed);
  PressEnter(dialog);
  // Waits twice, once for the dialog to appear and once for it to go, so the whole call can take
  // up to twice `seconds`.
  return WaitUntilNoWindow(title, seconds);
}

// The modifier keys of `state` go down before the key and up after it, as on a keyboard:
// Wine takes the modifiers from their own key events, not from the state of the key's.
void XDisplay::PressKeySym(Window window, KeySym symbol, unsigned state) {
  XEvent event{};
  event.xkey.display = display_;
  event.xkey.window = window;
  event.xkey.root = DefaultRootWindow(display_);
  event.xkey.same_screen = True;
  // Traced for ShiftMask: the Shift press carries state 0, the key's press and release carry
  // ShiftMask, and the Shift release carries ShiftMask before held is cleared, just as X reports
  // the modifiers held before each event.
  unsigned held = 0;  // the modifiers down before the event, which its state tells
  const auto send = [&](int type, KeySym key) {
    event.xkey.type = type;
    event.xkey.keycode = XKeysymToKeycode(display_, key);
    event.xkey.state = held;
    XSendEvent(display_, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  };
  // Only Shift, Control and Alt are pressed; any other bit in state is ignored. Releases go in the
  // same order as the presses.
  const std::pair<unsigned, KeySym> modifierKeys[] = {
      {ShiftMask, XK_Shift_L}, {ControlMask, XK_Control_L}, {Mod1Mask, XK_Alt_L}};
  for (const auto& [mask, key] : modifierKeys) {
    if ((state & mask) == 0) continue;
    send(KeyPress, key);
    held |= mask;
  }
  send(KeyPress, symbol);
  send(KeyRelease, symbol);
  for (const auto& [mask, key] : modifierKeys) {
    if ((state & mask) == 0) continue;
    send(KeyRelease, key);
    held &= ~mask;
  }
  XFlush(display_);
}

void XDisplay::RightClick(Window window, int x, int y) {
  int rootX = 0, rootY = 0;
  Window child;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
  XEvent event{};
  event.xbutton.display = display_;
  event.xbutton.window = window;
  event.xbutton.root = DefaultRootWindow(display_);
  event.xbutton.same_screen = True;
  event.xbutton.button = Button3;
  event.xbutton.x = x;
  event.xbutton.y = y;
  event.xbutton.x_root = rootX;
  event.xbutton.y_root = rootY;
  for (const int type : {ButtonPress, ButtonRelease}) {
    event.xbutton.type = type;
    // A button event's state lists the buttons held before it, so the press carries no button and
    // the release carries Button3Mask.
    event.xbutton.state = type == ButtonRelease ? Button3Mask : 0;
    XSendEvent(display_, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
  }
  XFlush(display_);
}

void XDisplay::RequestClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  // This is the WM_PROTOCOLS message for WM_DELETE_WINDOW. Sent with NoEventMask, it reaches the
  // client that created the window. That program decides what to do, and nothing here destroys the
  // window.
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}
