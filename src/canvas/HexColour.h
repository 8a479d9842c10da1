#pragma once
// A colour as traces and SVG files write it: "#RRGGBB".

#include <string>

#include "canvas/Colors.h"

std::string HexColour(TColor color);
