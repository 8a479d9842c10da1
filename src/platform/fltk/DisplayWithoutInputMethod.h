#pragma once

// Opens FLTK's connection to the X server without an X input method. The program takes no
// typed text, but FLTK 1.3 opens an input method with the display, and in a UTF-8 locale
// Xlib's own reads the locale's whole compose table, a third of the program's start. Keys
// still arrive as key symbols (Enter, Escape), and titles and texts are still UTF-8.
void OpenDisplayWithoutInputMethod();
