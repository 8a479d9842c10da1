/*
 * Decides for each pixel whether a hatch's line covers it, from the pixel's picture coordinates
 * taken modulo the spacing, and names the patterns for traces.
 */
#include "canvas/Hatching.h"

#include <algorithm>

namespace {

// The position within the pattern's period, also for negative coordinates.
int64_t Phase(int64_t value, int64_t spacing) { return ((value % spacing) + spacing) % spacing; }

}  // namespace

bool HatchLineAt(const THatch& hatch, int64_t x, int64_t y) {
  // A spacing below 1 counts as 1, so the modulo never divides by zero; with spacing 1 and
  // thickness 1 every pixel is on.
  const int64_t spacing = std::max(hatch.Spacing, 1);
  const auto on = [&](int64_t value) { return Phase(value, spacing) < hatch.Thickness; };
  switch (hatch.Pattern) {
    case THatchPattern::ForwardDiagonal:
      // Forward diagonals follow constant x + y: with spacing 4 and thickness 1, (1, 3) and (3, 1)
      // are on because 4 mod 4 is 0.
      return on(x + y);
    case THatchPattern::BackwardDiagonal:
      return on(x - y);
    case THatchPattern::Horizontal:
      return on(y);
    case THatchPattern::Vertical:
      return on(x);
    case THatchPattern::Cross:
      return on(x) || on(y);
    case THatchPattern::DiagonalCross:
      return on(x + y) || on(x - y);
    case THatchPattern::Solid:
      return true;
    case THatchPattern::Blank:
      return false;
    case THatchPattern::Dots:
      // Dots lie only where a vertical line and a horizontal line cross.
      return on(x) && on(y);
  }
  return false;
}

std::string HatchPatternName(THatchPattern pattern) {
  switch (pattern) {
    case THatchPattern::ForwardDiagonal:
      return "forward-diagonal";
    case THatchPattern::BackwardDiagonal:
      return "backward-diagonal";
    case THatchPattern::Horizontal:
      return "horizontal";
    case THatchPattern::Vertical:
      return "vertical";
    case THatchPattern::Cross:
      return "cross";
    case THatchPattern::DiagonalCross:
      return "diagonal-cross";
    case THatchPattern::Solid:
      return "solid";
    case THatchPattern::Blank:
      return "blank";
    case THatchPattern::Dots:
      return "dots";
  }
  return {};
}
