/*
 * Draws the chart into the fixture's picture and checks single pixels: a gray background and white
 * axis, baselines and bar outlines. It also checks that the picture takes each draw's size and
 * that high-contrast colours paint the same pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ChartFixture.h"

namespace {

class GanttChartPixels : public ChartFixture {
 protected:
  // Copies the pixels out, so a later draw into the same picture cannot change a result already
  // taken.
  std::vector<uint32_t> PictureAfterDrawing(int width, int height,
                                            const TChartColours& colours = DesignedChartColours) {
    Draw(width, height, colours);
    return {picture.Pixels(), picture.Pixels() + picture.Width() * picture.Height()};
  }
};

TEST_F(GanttChartPixels, TwoPartScheduleLinesAndBars) {
  Build({{5, 10}, {8, 5}});
  Draw(858, 457);
  EXPECT_EQ(PixelAt(0, 0), clGray);
  EXPECT_EQ(PixelAt(857, 456), clGray);
  EXPECT_EQ(PixelAt(25, 9), clGray);  // the axis starts at y 10
  // The axis runs from y 10 down to 437, where the bottom baseline then starts, so 437 is painted
  // even though a line's end point is not.
  for (int y = 10; y <= 437; ++y) EXPECT_EQ(PixelAt(25, y), clWhite) << "axis at y " << y;
  for (int x = 25; x <= 842; ++x) {
    EXPECT_EQ(PixelAt(x, 437), clWhite) << "bottom baseline at x " << x;
    EXPECT_EQ(PixelAt(x, 218), clWhite) << "upper baseline at x " << x;
  }
  EXPECT_EQ(PixelAt(843, 437), clGray);  // a line's end point is not painted
  EXPECT_EQ(PixelAt(24, 218), clGray);

  // Machine 1's bars stand on 437, machine 2's on 219, one pixel below their baseline.
  EXPECT_EQ(PixelAt(25, 438), clGray);
  // Part 1's bar on machine 1 has its right side at x 229, from its top at 327 down to the
  // baseline. Above that, up to machine 2's bar base at 219, the column stays gray.
  for (int y = 220; y <= 436; ++y) EXPECT_EQ(PixelAt(229, y), y >= 327 ? clWhite : clGray) << "y " << y;
  for (int x : {229, 638}) {
    EXPECT_EQ(PixelAt(x, 219), clWhite) << "x " << x;
    EXPECT_EQ(PixelAt(x, 220), clGray) << "x " << x;
  }
  EXPECT_EQ(PixelAt(843, 218), clWhite);
  EXPECT_EQ(PixelAt(843, 219), clGray);  // the last call's end point
  // x 638 ends the top edge, yet it is painted as the first point of the bar's right side.
  for (int x = 229; x <= 638; ++x) EXPECT_EQ(PixelAt(x, 109), clWhite) << "top of machine 2's part 1 at x " << x;
}

TEST_F(GanttChartPixels, PictureIsSizedToTheImage) {
  Draw(40, 30);
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.Height(), 30);
}

TEST_F(GanttChartPixels, RedrawDependsOnlyOnTheSize) {
  Build({{5, 10}, {8, 5}});
  const std::vector<uint32_t> first = PictureAfterDrawing(858, 457);
  EXPECT_EQ(PictureAfterDrawing(858, 457), first);
  PictureAfterDrawing(200, 100);
  EXPECT_EQ(picture.Width(), 200);
  EXPECT_EQ(PictureAfterDrawing(858, 457), first);
}

// High contrast paints the very pixels the designed colours do, each in its counterpart.
TEST_F(GanttChartPixels, HighContrastHasTheDesignedGeometryInBlackOnWhite) {
  Build({{5, 10}, {8, 5}, {3, 3}});
  const std::vector<uint32_t> designed = PictureAfterDrawing(858, 457);
  const std::vector<uint32_t> high = PictureAfterDrawing(858, 457, HighContrastChartColours);
  ASSERT_EQ(high.size(), designed.size());
  // Gray becomes white, and white and fuchsia become black. Any other designed colour maps to
  // 0xDEAD, which the check then demands of the high-contrast pixel.
  const auto counterpart = [](uint32_t colour) {
    return colour == clGray ? clWhite : colour == clWhite || colour == clFuchsia ? clBlack : 0xDEADu;
  };
  std::size_t texts = 0;
  for (std::size_t i = 0; i < designed.size(); ++i) {
    ASSERT_EQ(high[i], counterpart(designed[i])) << "pixel " << i;
    if (designed[i] == clFuchsia) ++texts;
  }
  EXPECT_GT(texts, 0u);
}

}  // namespace
