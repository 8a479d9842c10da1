#include "canvas/Hatching.h"

#include <algorithm>

#include "canvas/Bitmap.h"

namespace {

// The position within the pattern's period, also for negative coordinates.
int64_t Phase(int64_t value, int64_t spacing) { return ((value % spacing) + spacing) % spacing; }

}  // namespace

bool HatchLineAt(const THatch& hatch, int64_t x, int64_t y) {
  const int64_t spacing = std::max(hatch.Spacing, 1);
  const auto on = [&](int64_t value) { return Phase(value, spacing) < hatch.Thickness; };
  switch (hatch.Pattern) {
    case THatchPattern::ForwardDiagonal:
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

void FillHatchedClipped(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom,
                        const THatch& hatch) {
  left = std::clamp<int64_t>(left, 0, bitmap.Width());
  right = std::clamp<int64_t>(right, 0, bitmap.Width());
  top = std::clamp<int64_t>(top, 0, bitmap.Height());
  bottom = std::clamp<int64_t>(bottom, 0, bitmap.Height());
  if (left >= right) return;
  // Every pattern repeats after its spacing downwards: the first rows are worked out pixel by
  // pixel, and each later row copies the one a spacing above it.
  const int64_t spacing = std::max(hatch.Spacing, 1);
  for (int64_t y = top; y < bottom; ++y) {
    uint32_t* row = bitmap.ScanLine(static_cast<int>(y));
    if (y - top < spacing) {
      for (int64_t x = left; x < right; ++x) row[x] = HatchLineAt(hatch, x, y) ? hatch.Lines : hatch.Background;
    } else {
      const uint32_t* above = bitmap.ScanLine(static_cast<int>(y - spacing));
      std::copy(above + left, above + right, row + left);
    }
  }
}
