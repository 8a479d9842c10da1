/*
 * Checks UncoveredStrips for a client area of 858 by 457: strip 0 lies right of the picture and
 * strip 1 below it, each kept within the area. A picture as large as the area or larger leaves
 * zero-width and zero-height strips at the right and bottom edges; with no picture, the right
 * strip is the whole area.
 */
#include <gtest/gtest.h>

#include "platform/UncoveredStrips.h"

namespace {

// TRect has no equality of its own here, so this compares the four edges for the checks.
bool operator==(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

struct Case {
  const char* name;
  int pictureWidth, pictureHeight;
  TRect right, below;
};

TEST(UncoveredStrips, AreRightOfAndBelowThePictureWithinTheClientArea) {
  const Case cases[] = {
      {"smaller picture", 800, 400, {800, 0, 858, 457}, {0, 400, 800, 457}},
      {"picture of the area's size", 858, 457, {858, 0, 858, 457}, {0, 457, 858, 457}},
      {"larger picture", 1000, 600, {858, 0, 858, 457}, {0, 457, 858, 457}},
      {"no picture", 0, 0, {0, 0, 858, 457}, {0, 0, 0, 457}},
  };
  for (const Case& c : cases) {
    const auto strips = UncoveredStrips(858, 457, c.pictureWidth, c.pictureHeight);
    EXPECT_TRUE(strips[0] == c.right) << c.name;
    EXPECT_TRUE(strips[1] == c.below) << c.name;
  }
}

}  // namespace
