#pragma once
// What of a window's client area the picture shown at its top left leaves uncovered, for the
// backends to fill in the window's own colour: the strip right of the picture, the whole
// height, and the strip below it. A picture larger than the area is cut at its edges.

#include <array>

#include "canvas/Rect.h"

// Both strips, either of which may be empty (Right ≤ Left or Bottom ≤ Top).
std::array<TRect, 2> UncoveredStrips(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight);
