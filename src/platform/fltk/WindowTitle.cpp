/*
 * Rewrites a shown window's title properties via Xlib; no icon label takes the title, no title an
 * empty one.
 */
#include "platform/fltk/WindowTitle.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

void SetTitleProperties(Fl_Window& window) {
  const char* title = window.label() != nullptr ? window.label() : "";
  const char* iconTitle = window.iconlabel() != nullptr ? window.iconlabel() : title;
  Xutf8SetWMProperties(fl_display, fl_xid(&window), title, iconTitle, nullptr, 0, nullptr, nullptr, nullptr);
}
