#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Picture.h"
#include "TestFiles.h"
#include "canvas/Bitmap.h"
#include "report/ChartPng.h"

namespace {

TEST(ChartPng, HoldsTheBitmapPixelByPixel) {
  TBitmap bitmap(3, 2);
  const std::vector<uint32_t> pixels = {0x808080, 0xFFFFFF, 0xFF00FF, 0x123456, 0x000000, 0xABCDEF};
  for (int y = 0; y < 2; ++y) std::copy(pixels.begin() + 3 * y, pixels.begin() + 3 * y + 3, bitmap.ScanLine(y));
  ScratchFolder folder;
  const std::string path = folder.Path() + "/chart.png";
  std::string error;
  ASSERT_TRUE(WritePng(bitmap, path, error)) << error;

  const Picture picture = ReadPng(path);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels, pixels);
}

TEST(ChartPng, SaysWhyAFileCannotBeWritten) {
  TBitmap bitmap(1, 1);
  std::string error;
  EXPECT_FALSE(WritePng(bitmap, "/nonexistent/folder/chart.png", error));
  EXPECT_NE(error.find("/nonexistent/folder/chart.png"), std::string::npos) << error;
}

}  // namespace
