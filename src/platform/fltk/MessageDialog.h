#pragma once

#include <string>

// A modal box with an icon, the text and one "OK" button, centred on the screen, its sizes
// and texts `scale` times the usual; returns when the user has closed it (OK, Enter, Escape
// or the close button).
void ShowMessageDialog(const std::string& text, const std::string& caption, unsigned flags, int scale);
