#pragma once

// Opens FLTK's connection to the X server, as FLTK would, with two differences that shorten
// the program's start:
// - No X input method. The program takes no typed text, but FLTK 1.3 opens an input method
//   with the display, and in a UTF-8 locale Xlib's own reads the locale's whole compose table,
//   a third of the program's start. Keys still arrive as key symbols (Enter, Escape), and
//   titles and texts are still UTF-8.
// - FLTK's atoms in one round trip. FLTK asks the server for some forty atoms one at a time,
//   a round trip each; asked for together first, they are in Xlib's cache when FLTK asks.
void OpenDisplay();
