#pragma once
// The whole factor k by which the window and its boxes are drawn larger on a dense screen.

#include <optional>

// A scale written as a number of `unit`s ("192" dpi in units of 96, "2" in units of 1),
// rounded to a whole factor from 1 to MaxPictureScale; nothing when the text is no positive
// number.
std::optional<int> ScaleFromText(const char* text, double unit);

// LUMIVOR_SCALE when it is set, else the X resource Xft.dpi over 96 dpi, else 1. Needs the
// display open; a LUMIVOR_SCALE that is no number is passed over with a word on standard error.
int ScreenScale();
