#pragma once
// Rectangles filled with a pattern of lines or dots, for charts that must be read without
// their colours. A pattern is anchored at the picture's top-left corner, not at the
// rectangle's, so that neighbouring rectangles of one pattern join without a seam.

#include <cstdint>
#include <string>

#include "canvas/Colors.h"

enum class THatchPattern {
  ForwardDiagonal,   // lines from bottom left to top right
  BackwardDiagonal,  // lines from top left to bottom right
  Horizontal,
  Vertical,
  Cross,          // horizontal and vertical
  DiagonalCross,  // both diagonals
  Solid,          // lines everywhere: the lines' colour alone
  Blank,          // no lines: the background alone
  Dots,
};

struct THatch {
  THatchPattern Pattern = THatchPattern::Blank;
  int Spacing = 1;    // pixels from one line (or dot) to the next, at least 1
  int Thickness = 1;  // pixels of each line (or dot's side)
  TColor Lines = clBlack;
  TColor Background = clWhite;
};

// Whether the pixel at (x, y) of the picture is one of the hatch's lines.
bool HatchLineAt(const THatch& hatch, int64_t x, int64_t y);

// The pattern's name as a trace writes it: "forward-diagonal", "dots", ….
std::string HatchPatternName(THatchPattern pattern);
