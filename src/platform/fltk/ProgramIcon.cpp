/*
 * Decodes the built-in PNG on first call and returns that one image thereafter.
 */
#include "platform/fltk/ProgramIcon.h"

#include <FL/Fl_PNG_Image.H>

#include "platform/fltk/ProgramIconPng.h"

const Fl_RGB_Image* ProgramIcon() {
  static const Fl_PNG_Image icon("lumivor.png", ProgramIconPng, static_cast<int>(ProgramIconPngSize));
  return &icon;
}
