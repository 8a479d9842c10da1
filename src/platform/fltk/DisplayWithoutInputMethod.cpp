#include "platform/fltk/DisplayWithoutInputMethod.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdlib>

namespace {

// FLTK reads the locale's modifiers from XMODIFIERS as it opens the display. No input method
// server runs under this name, so Xlib's opening of one fails at once, without its own.
constexpr char NoInputMethod[] = "@im=lumivor-takes-no-text";

void IgnoreWarning(const char*, ...) {}

}  // namespace

void OpenDisplayWithoutInputMethod() {
  setenv("XMODIFIERS", NoInputMethod, 1);
  const auto warning = Fl::warning;
  Fl::warning = IgnoreWarning;  // FLTK's word that no input method opened, which is the point
  fl_open_display();
  Fl::warning = warning;
}
