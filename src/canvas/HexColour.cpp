/*
 * Writes a colour as # and six uppercase hex digits.
 */
#include "canvas/HexColour.h"

#include <cstdio>

std::string HexColour(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}
