#include "platform/fltk/DisplayOpening.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// FLTK reads the locale's modifiers from XMODIFIERS as it opens the display. No input method
// server runs under this name, so Xlib's opening of one fails at once, without its own.
constexpr char NoInputMethod[] = "@im=lumivor-takes-no-text";

// The atoms FLTK 1.3 asks for as it opens the display. Another FLTK may ask for others: those
// cost their round trips as before, and an atom here that it does not use costs nothing.
const char* const FltkAtoms[] = {
    "WM_DELETE_WINDOW", "WM_PROTOCOLS", "_MOTIF_WM_HINTS", "TARGETS", "CLIPBOARD", "TIMESTAMP", "PRIMARY_TIMESTAMP",
    "CLIPBOARD_TIMESTAMP", "XdndAware", "XdndSelection", "XdndEnter", "XdndTypeList", "XdndPosition", "XdndLeave",
    "XdndDrop", "XdndStatus", "XdndActionCopy", "XdndFinished", "text/uri-list", "text/plain;charset=UTF-8",
    "text/plain;charset=utf-8", "text/plain", "TEXT", "COMPOUND_TEXT", "UTF8_STRING", "image/bmp", "image/png", "INCR",
    "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_ICON_NAME", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN", "_NET_WM_FULLSCREEN_MONITORS", "_NET_WORKAREA", "_NET_WM_ICON",
    "_NET_ACTIVE_WINDOW"};

// What FLTK's own handlers do: a lost connection ends the program, an error is a warning.
int EndOnLostConnection(Display*) {
  Fl::fatal("X I/O error");
  return 0;
}

int WarnOfError(Display* display, XErrorEvent* error) {
  char request[32];
  std::snprintf(request, sizeof request, "XRequest.%d", error->request_code);
  char requestName[128];
  XGetErrorDatabaseText(display, "", request, request, requestName, sizeof requestName);
  char text[128];
  XGetErrorText(display, error->error_code, text, sizeof text);
  Fl::warning("%s: %s 0x%lx", requestName, text, error->resourceid);
  return 0;
}

void IgnoreWarning(const char*, ...) {}

}  // namespace

void OpenDisplay() {
  setenv("XMODIFIERS", NoInputMethod, 1);
  std::setlocale(LC_CTYPE, "");
  XSetLocaleModifiers("");
  XSetIOErrorHandler(EndOnLostConnection);
  XSetErrorHandler(WarnOfError);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));

  Atom atoms[std::size(FltkAtoms)];
  XInternAtoms(display, const_cast<char**>(FltkAtoms), static_cast<int>(std::size(FltkAtoms)), False, atoms);

  const auto warning = Fl::warning;
  Fl::warning = IgnoreWarning;  // FLTK's word that no input method opened, which is the point
  fl_open_display(display);
  Fl::warning = warning;
}
