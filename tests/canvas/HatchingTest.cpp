// A hatched rectangle holds its pattern's pixel, anchored at the picture's corner, at every
// point of it that lies on the bitmap, the rows below its first spacing as much as those
// above, and leaves the rest of the bitmap alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "canvas/Bitmap.h"
#include "canvas/Hatching.h"
#include "canvas/Painting.h"

namespace {

constexpr TColor Untouched = 0x123456;

struct HatchCase {
  const char* name;
  THatch hatch;
};
void PrintTo(const HatchCase& c, std::ostream* out) { *out << c.name; }

class HatchedFill : public testing::TestWithParam<HatchCase> {};

TEST_P(HatchedFill, PaintsThePicturesPatternWhereTheRectangleLiesOnTheBitmap) {
  const THatch& hatch = GetParam().hatch;
  TBitmap bitmap(40, 30);
  for (int y = 0; y < 30; ++y) std::fill(bitmap.ScanLine(y), bitmap.ScanLine(y) + 40, Untouched);
  FillHatchedClipped(bitmap, 3, -7, 45, 26, hatch);  // cut by the top and right edges
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const TColor expected = x < 3 || y >= 26 ? Untouched : HatchLineAt(hatch, x, y) ? hatch.Lines : hatch.Background;
      ASSERT_EQ(bitmap.ScanLine(y)[x], expected) << "at (" << x << ", " << y << ")";
    }
  }
}

constexpr TColor Ink = 0x000000, Paper = 0xFFFFFF;

INSTANTIATE_TEST_SUITE_P(
    Patterns, HatchedFill,
    testing::Values(HatchCase{"ForwardDiagonal", {THatchPattern::ForwardDiagonal, 6, 1, Ink, Paper}},
                    HatchCase{"BackwardDiagonalThick", {THatchPattern::BackwardDiagonal, 5, 2, Ink, Paper}},
                    HatchCase{"Horizontal", {THatchPattern::Horizontal, 6, 2, Ink, Paper}},
                    HatchCase{"Vertical", {THatchPattern::Vertical, 3, 1, Ink, Paper}},
                    HatchCase{"Cross", {THatchPattern::Cross, 4, 1, Ink, Paper}},
                    HatchCase{"DiagonalCross", {THatchPattern::DiagonalCross, 6, 1, Ink, Paper}},
                    HatchCase{"Dots", {THatchPattern::Dots, 4, 2, Ink, Paper}},
                    HatchCase{"Solid", {THatchPattern::Solid, 6, 1, Ink, Paper}},
                    HatchCase{"Blank", {THatchPattern::Blank, 6, 1, Ink, Paper}},
                    HatchCase{"SpacingOfOne", {THatchPattern::ForwardDiagonal, 1, 1, Ink, Paper}},
                    HatchCase{"SpacingTallerThanTheBitmap", {THatchPattern::Horizontal, 40, 3, 0xB0B0B0, 0xEBEBEB}}),
    [](const testing::TestParamInfo<HatchCase>& info) { return std::string(info.param.name); });

}  // namespace
