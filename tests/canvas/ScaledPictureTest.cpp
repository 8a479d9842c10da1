#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Bitmap.h"
#include "canvas/ScaledPicture.h"

namespace {

constexpr uint32_t Edge = 0x808080;

// A picture whose every pixel differs from the others and from the edge.
void FillDistinct(TBitmap& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.ScanLine(y)[x] = 0x010000u * (y + 1) + (x + 1);
  }
}

// `shown` is `width` × `height` with every pixel of `picture` a block of `factor` × `factor`
// from the top-left corner, and the edge wherever no whole block lies.
void ExpectBlocks(const TBitmap& shown, const TBitmap& picture, int factor, int width, int height) {
  ASSERT_EQ(shown.Width(), width);
  ASSERT_EQ(shown.Height(), height);
  const int blockColumns = std::min(picture.Width(), width / factor);
  const int blockRows = std::min(picture.Height(), height / factor);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inBlock = x / factor < blockColumns && y / factor < blockRows;
      const uint32_t expected = inBlock ? picture.Pixels()[y / factor * picture.Width() + x / factor] : Edge;
      ASSERT_EQ(shown.Pixels()[y * width + x], expected)
          << "factor " << factor << ", shown " << width << "x" << height << ", at " << x << "," << y;
    }
  }
}

struct ScaleCase {
  const char* name;
  int pictureWidth, pictureHeight, factor, shownWidth, shownHeight;
};
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const ScaleCase ScaleCases[] = {
    {"ThePictureAsItIs",          3, 2, 1, 3, 2},
    {"ExactlyCovered",            3, 2, 2, 6, 4},
    {"OneOddColumnAndRow",        3, 2, 2, 7, 5},
    {"TwoOddColumnsAndRows",      3, 2, 3, 11, 8},
    {"ThePictureLargerThanShown", 4, 4, 2, 5, 3},
    {"NothingToShowButTheEdge",   0, 0, 2, 1, 1},
    {"TheLargestFactor",          2, 2, 8, 16, 16},
};
// clang-format on

class ScaledPictureShown : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledPictureShown, IsThePictureAtScaleOneAndOtherwiseEveryPixelABlockAndTheRestEdge) {
  const ScaleCase& c = GetParam();
  TBitmap picture(c.pictureWidth, c.pictureHeight);
  FillDistinct(picture);
  TScaledPicture scaled;
  const TBitmap& shown = scaled.Shown(picture, c.factor, c.shownWidth, c.shownHeight, Edge);
  if (c.factor == 1) {
    EXPECT_EQ(&shown, &picture);
  } else {
    ExpectBlocks(shown, picture, c.factor, c.shownWidth, c.shownHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledPictureShown, testing::ValuesIn(ScaleCases),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

// A window redrawn at one size after another: each call shows its own size and scale, with
// nothing left of the blocks before, and scale 1 in between shows the picture itself.
TEST(ScaledPicture, OneObjectShowsEachCallAtItsOwnSizeWhetherItGrowsOrShrinks) {
  TBitmap picture(4, 3);
  FillDistinct(picture);
  TScaledPicture scaled;
  ExpectBlocks(scaled.Shown(picture, 3, 14, 11, Edge), picture, 3, 14, 11);
  ExpectBlocks(scaled.Shown(picture, 2, 7, 5, Edge), picture, 2, 7, 5);
  EXPECT_EQ(&scaled.Shown(picture, 1, 7, 5, Edge), &picture);
  ExpectBlocks(scaled.Shown(picture, 2, 9, 8, Edge), picture, 2, 9, 8);
}

TEST(ScaledPicture, AScreensScaleRoundsToAWholeFactorFromOneToEight) {
  const std::vector<std::pair<double, int>> cases = {{1, 1},   {1.25, 1}, {1.5, 2}, {1.75, 2}, {2, 2},
                                                     {0.5, 1}, {8, 8},    {9.5, 8}, {1e300, 8}};
  for (const auto& [scale, factor] : cases) EXPECT_EQ(WholePictureScale(scale), factor) << scale;
}

}  // namespace
