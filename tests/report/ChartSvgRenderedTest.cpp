// lumivor-report's SVG, rendered by librsvg at its own size, against its PNG: every pixel
// outside the texts' cells must be the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Picture.h"
#include "TestFiles.h"
#include "canvas/GlyphFace.h"
#include "canvas/Painting.h"

namespace {

std::string Output(const std::string& command) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  for (std::size_t read; pipe && (read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    output.append(buffer, read);
  }
  return output;
}

// Marks the cells of the traced texts, at the scale, as pixels not to compare.
std::vector<bool> TextCells(const std::string& trace, int width, int height, int scale) {
  std::vector<bool> cells(static_cast<std::size_t>(width) * height, false);
  TGlyphFace& face = DefaultGlyphFace();
  std::istringstream lines(trace);
  for (std::string kind; lines >> kind;) {
    std::string rest;
    if (kind != "text") {
      std::getline(lines, rest);
      continue;
    }
    int64_t x, y;
    lines >> x >> y;
    lines.ignore(1);
    std::getline(lines, rest);
    const int64_t right = x + TextExtent(face, rest), bottom = y + face.CellHeight();
    for (int64_t row = std::max<int64_t>(y * scale, 0); row < std::min<int64_t>(bottom * scale, height); ++row) {
      for (int64_t column = std::max<int64_t>(x * scale, 0); column < std::min<int64_t>(right * scale, width);
           ++column) {
        cells[row * width + column] = true;
      }
    }
  }
  return cells;
}

// A data file, named for the test.
struct DataCase {
  const char* name;
  const char* content;
};
void PrintTo(const DataCase& c, std::ostream* out) { *out << c.name; }

class ChartSvgRendered : public testing::TestWithParam<DataCase> {
 protected:
  void ExpectSameOutsideTexts(const std::string& options, int scale) {
    const std::string report = std::string(LUMIVOR_REPORT) + " " + options + " --png " + folder_.Path() +
                               "/chart.png --svg " + folder_.Path() + "/chart.svg --trace " + data_;
    const std::string trace = Output(report);
    ASSERT_FALSE(trace.empty()) << report;
    const std::string render = "rsvg-convert -o " + folder_.Path() + "/rendered.png " + folder_.Path() + "/chart.svg";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    const Picture png = ReadPng(folder_.Path() + "/chart.png");
    const Picture rendered = ReadPng(folder_.Path() + "/rendered.png");
    ASSERT_EQ(rendered.width, png.width);
    ASSERT_EQ(rendered.height, png.height);
    const std::vector<bool> cells = TextCells(trace, png.width, png.height, scale);
    int differing = 0, compared = 0;
    for (std::size_t i = 0; i < png.pixels.size(); ++i) {
      if (cells[i]) continue;
      ++compared;
      if (png.pixels[i] != rendered.pixels[i] && ++differing <= 5) {
        ADD_FAILURE() << options << ": pixel (" << i % png.width << ", " << i / png.width << ") is " << std::hex
                      << rendered.pixels[i] << " in the SVG, " << png.pixels[i] << " in the PNG";
      }
    }
    EXPECT_EQ(differing, 0) << options;
    EXPECT_GT(compared, png.width * png.height / 4) << options;  // the cells are not all
  }

  void SetUp() override { data_ = folder_.Write("times.txt", GetParam().content); }

  ScratchFolder folder_;
  std::string data_;
};

TEST_P(ChartSvgRendered, EqualsThePngOutsideTheTexts) {
  ExpectSameOutsideTexts("--size 858x457", 1);
  ExpectSameOutsideTexts("--size 30x15", 1);
  ExpectSameOutsideTexts("--size 1920x1080", 1);
  ExpectSameOutsideTexts("--size 1281x721 --scale 2", 2);  // with grey edges
}

TEST_P(ChartSvgRendered, HighContrastIsBlackOnWhiteInBoth) {
  ExpectSameOutsideTexts("--size 1281x721 --scale 2 --contrast=high", 2);  // with white edges
  const Picture png = ReadPng(folder_.Path() + "/chart.png");
  EXPECT_TRUE(std::all_of(png.pixels.begin(), png.pixels.end(),
                          [](uint32_t pixel) { return pixel == 0x000000 || pixel == 0xFFFFFF; }));
  EXPECT_EQ(png.pixels.back(), 0xFFFFFFu);  // in the odd edge
}

INSTANTIATE_TEST_SUITE_P(DataFiles, ChartSvgRendered,
                         testing::Values(DataCase{"Sample", "5 3 4 3 9\n2 6 4 7 3\n"},
                                         DataCase{"NineParts", "7 1 12 30 4 9 2 16 5\n3 8 11 2 40 6 13 1 7\n"},
                                         DataCase{"OnePartLeftOut", "4 0\n0 0\n"}),
                         [](const testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

}  // namespace
