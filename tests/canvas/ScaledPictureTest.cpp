#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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

struct ScaleCase {
  int pictureWidth, pictureHeight, factor, shownWidth, shownHeight;
};

TEST(ScaledPicture, EveryPixelBecomesABlockAndWhatNoWholeBlockCoversIsEdge) {
  // clang-format off
  const std::vector<ScaleCase> cases = {
      {3, 2, 1, 3, 2},      // the picture as it is
      {3, 2, 2, 6, 4},      // exactly covered
      {3, 2, 2, 7, 5},      // one odd column and row
      {3, 2, 3, 11, 8},     // two odd columns and rows
      {4, 4, 2, 5, 3},      // the picture larger than what is shown
      {0, 0, 2, 1, 1},      // nothing to show but the edge
      {2, 2, 8, 16, 16},    // the largest factor
  };
  // clang-format on
  for (const ScaleCase& c : cases) {
    TBitmap picture(c.pictureWidth, c.pictureHeight);
    FillDistinct(picture);
    TBitmap shown(c.shownWidth, c.shownHeight);
    ScalePicture(picture, c.factor, Edge, shown);
    const int blockColumns = std::min(c.pictureWidth, c.shownWidth / c.factor);
    const int blockRows = std::min(c.pictureHeight, c.shownHeight / c.factor);
    for (int y = 0; y < c.shownHeight; ++y) {
      for (int x = 0; x < c.shownWidth; ++x) {
        const bool inBlock = x / c.factor < blockColumns && y / c.factor < blockRows;
        const uint32_t expected = inBlock ? picture.Pixels()[y / c.factor * c.pictureWidth + x / c.factor] : Edge;
        ASSERT_EQ(shown.Pixels()[y * c.shownWidth + x], expected)
            << "factor " << c.factor << ", shown " << c.shownWidth << "x" << c.shownHeight << ", at " << x << "," << y;
      }
    }
  }
}

TEST(ScaledPicture, AScreensScaleRoundsToAWholeFactorFromOneToEight) {
  const std::vector<std::pair<double, int>> cases = {{1, 1},   {1.25, 1}, {1.5, 2}, {1.75, 2}, {2, 2},
                                                     {0.5, 1}, {8, 8},    {9.5, 8}, {1e300, 8}};
  for (const auto& [scale, factor] : cases) EXPECT_EQ(WholePictureScale(scale), factor) << scale;
}

}  // namespace
