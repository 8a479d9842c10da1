/*
 * Checks WritePng in two ways. A 3×2 bitmap is written to a scratch file and read back with
 * libpng's simplified API, which must give the same pixels. A write into a folder that does not
 * exist must fail, with the path named in its error.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "platform/Bitmap.h"
#include "report/ChartPng.h"

namespace {

TEST(ChartPng, HoldsTheBitmapPixelByPixel) {
  TBitmap bitmap(3, 2);
  // Each value is 0xRRGGBB; the first three form row 0 and the last three row 1.
  const std::vector<uint32_t> pixels = {0x808080, 0xFFFFFF, 0xFF00FF, 0x123456, 0x000000, 0xABCDEF};
  for (int y = 0; y < 2; ++y) std::copy(pixels.begin() + 3 * y, pixels.begin() + 3 * y + 3, bitmap.ScanLine(y));
  ScratchFolder folder;
  const std::string path = folder.Path() + "/chart.png";
  std::string error;
  ASSERT_TRUE(WritePng(bitmap, path, error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  // Asking for 8-bit RGB makes each pixel three bytes, whatever format the file holds.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The bytes are rebuilt as R<<16 | G<<8 | B; e.g. 0x12, 0x34, 0x56 give 0x123456.
    EXPECT_EQ(uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2], pixels[i]) << i;
  }
}

TEST(ChartPng, SaysWhyAFileCannotBeWritten) {
  TBitmap bitmap(1, 1);
  std::string error;
  EXPECT_FALSE(WritePng(bitmap, "/nonexistent/folder/chart.png", error));
  EXPECT_NE(error.find("/nonexistent/folder/chart.png"), std::string::npos) << error;
}

}  // namespace
