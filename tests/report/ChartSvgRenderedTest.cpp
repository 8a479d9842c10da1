// lumivor-report's SVG, rendered by librsvg at its own size, against its PNG: every pixel,
// the texts' too, must be the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "Picture.h"
#include "TestFiles.h"

namespace {

// A data file, named for the test.
struct DataCase {
  const char* name;
  const char* content;
};
// Lets gtest print a parameter by its name instead of by its raw bytes.
void PrintTo(const DataCase& c, std::ostream* out) { *out << c.name; }

class ChartSvgRendered : public testing::TestWithParam<DataCase> {
 protected:
  // Writes a PNG and an SVG of the same data, renders the SVG with rsvg-convert, and compares the
  // two pictures pixel by pixel. Only the first five differences are reported, each as (i % width,
  // i / width): with width 30, index 65 is (5, 2).
  void ExpectSamePixels(const std::string& options) {
    const std::string report = std::string(LUMIVOR_REPORT) + " " + options + " --png " + folder_.Path() +
                               "/chart.png --svg " + folder_.Path() + "/chart.svg " + data_ + " >/dev/null";
    ASSERT_EQ(std::system(report.c_str()), 0) << report;
    const std::string render = "rsvg-convert -o " + folder_.Path() + "/rendered.png " + folder_.Path() + "/chart.svg";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    const Picture png = ReadPng(folder_.Path() + "/chart.png");
    const Picture rendered = ReadPng(folder_.Path() + "/rendered.png");
    // The sizes must match before the loop, which indexes both pixel vectors by the PNG's length.
    ASSERT_EQ(rendered.width, png.width);
    ASSERT_EQ(rendered.height, png.height);
    int differing = 0;
    for (std::size_t i = 0; i < png.pixels.size(); ++i) {
      // differing grows only for a differing pixel, and the && stops the message once it passes 5;
      // the total still counts all of them.
      if (png.pixels[i] != rendered.pixels[i] && ++differing <= 5) {
        ADD_FAILURE() << options << ": pixel (" << i % png.width << ", " << i / png.width << ") is " << std::hex
                      << rendered.pixels[i] << " in the SVG, " << png.pixels[i] << " in the PNG";
      }
    }
    EXPECT_EQ(differing, 0) << options;
  }

  // Each test writes its case's data to times.txt and keeps the path for the command line.
  void SetUp() override { data_ = folder_.Write("times.txt", GetParam().content); }

  ScratchFolder folder_;
  std::string data_;
};

TEST_P(ChartSvgRendered, EqualsThePng) {
  ExpectSamePixels("--size 858x457");
  ExpectSamePixels("--size 30x15");
  ExpectSamePixels("--size 1920x1080");
  ExpectSamePixels("--size 1281x721 --scale 2");  // with grey edges
}

TEST_P(ChartSvgRendered, HighContrastIsBlackOnWhiteInBoth) {
  ExpectSamePixels("--size 858x457 --contrast=high");
  ExpectSamePixels("--size 1281x721 --scale 2 --contrast=high");  // with white edges
  const Picture png = ReadPng(folder_.Path() + "/chart.png");
  // Checks the last run's PNG: in high contrast every pixel is pure black or pure white.
  EXPECT_TRUE(std::all_of(png.pixels.begin(), png.pixels.end(),
                          [](uint32_t pixel) { return pixel == 0x000000 || pixel == 0xFFFFFF; }));
  EXPECT_EQ(png.pixels.back(), 0xFFFFFFu);  // in the odd edge
}

// Names each instance by DataCase::name, e.g. DataFiles/ChartSvgRendered.EqualsThePng/Sample.
INSTANTIATE_TEST_SUITE_P(DataFiles, ChartSvgRendered,
                         testing::Values(DataCase{"Sample", "5 3 4 3 9\n2 6 4 7 3\n"},
                                         DataCase{"NineParts", "7 1 12 30 4 9 2 16 5\n3 8 11 2 40 6 13 1 7\n"},
                                         DataCase{"OnePartLeftOut", "4 0\n0 0\n"}),
                         [](const testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

}  // namespace
