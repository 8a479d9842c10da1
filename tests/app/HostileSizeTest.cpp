#include <gtest/gtest.h>

#include <vector>

#include "WholeRunFixture.h"
#include "canvas/Bitmap.h"
#include "canvas/Colors.h"

namespace {

struct Pixel {
  int x, y;
  TColor colour;
};

struct SizeCase {
  int width, height;
  std::vector<Pixel> known;
};

class HostileWindowSize : public WholeRunFixture {
 protected:
  // The chart as the window holds it after a resize to the case's client size.
  static void ExpectChart(const SizeCase& c) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const TBitmap& picture = *Form1->Image1->Picture();
    ASSERT_EQ(picture.Width(), c.width);
    ASSERT_EQ(picture.Height(), c.height);
    int foreign = 0;
    for (int i = 0; i < c.width * c.height; ++i) {
      const TColor colour = picture.Pixels()[i];
      foreign += colour != clGray && colour != clWhite && colour != clFuchsia;
    }
    EXPECT_EQ(foreign, 0) << "pixels of no colour of the chart";
    for (const Pixel& p : c.known) {
      EXPECT_EQ(picture.Pixels()[p.y * c.width + p.x], p.colour) << "at " << p.x << ", " << p.y;
    }
  }
};

// Sizes smaller than the chart's margins give negative scales and a mirrored chart that
// lies mostly outside the picture; what lies inside is painted, nothing else.
TEST_F(HostileWindowSize, EverySizeDrawsTheChartInsideAPictureOfThatSize) {
  folder_.Write("lumivor.txt", "5 3 4 3 9\n2 6 4 7 3\n");
  const SizeCase cases[] = {
      {0, 0, {}},
      {1, 1, {}},
#ifdef _WIN32
      // The system's digits are wider: the cell of the label "16" at (13, -1) covers the axis.
      {30, 15, {{25, 10, clGray}, {26, 11, clGray}}},
#else
      {30, 15, {{25, 10, clWhite}, {25, 11, clGray}}},  // the axis still starts at (25, 10), upward
#endif
      {40, 20, {{0, 19, clGray}}},
      // The axis, and the bottom baseline across the whole width up to its unpainted end.
      {10000, 100, {{25, 10, clWhite}, {25, 79, clWhite}, {25, 80, clWhite}, {9984, 80, clWhite}, {9985, 80, clGray}}},
  };
  for (const SizeCase& c : cases) {
    backend_.QueueResize(Form1, c.width, c.height);
    backend_.Queue([&c] { ExpectChart(c); });
  }
  backend_.QueueClose(Form1);
  EXPECT_EQ(Run(), 0);
}

}  // namespace
