// The readable chart's SVG, rendered by librsvg at its own size, against the picture the
// window shows of the same view: outside the texts every pixel must be the same, hatchings
// and edges included. The renderer draws the texts in a face of its own, so their cells are
// left out, grown by a margin for its anti-aliasing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "GeneratedRun.h"
#include "Picture.h"
#include "ScheduleFixture.h"
#include "TestFiles.h"
#include "canvas/ReadableGlyphFace.h"
#include "canvas/ScaledPicture.h"
#include "chart/ReadableChartLayout.h"
#include "export/ChartPictures.h"
#include "export/ChartWordingTexts.h"

namespace {

constexpr int TextMargin = 2;  // screen pixels around a text's cell that its glyphs may tint

// A view of the sample's run or of a generated one of 20 machines, named for the test.
struct ViewCase {
  const char* name;
  TChartView view;
  bool twentyMachines;
};
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

// Which pixels of the view's picture lie in or beside a text's cell.
std::vector<bool> TextMask(const TChartView& view, const TScheduleRun& run) {
  const int blocks = ChartBlockSize(view);
  const int scale = ChartDrawingScale(view);
  const TReadableChart chart =
      LayOutReadableChart(run, ChartWordingIn(view.Language), view.Width / blocks, view.Height / blocks, scale,
                          view.HighContrast, ReadableGlyphFace(scale));
  std::vector<bool> mask(static_cast<std::size_t>(view.Width) * view.Height, false);
  for (const TChartShape& shape : chart.Shapes) {
    if (shape.Kind != TChartShapeKind::Text) continue;
    const int left = std::max(shape.Box.Left * blocks - TextMargin, 0);
    const int top = std::max(shape.Box.Top * blocks - TextMargin, 0);
    const int right = std::min(shape.Box.Right * blocks + TextMargin, view.Width);
    const int bottom = std::min(shape.Box.Bottom * blocks + TextMargin, view.Height);
    for (int y = top; y < bottom; ++y) {
      std::fill(mask.begin() + y * view.Width + left, mask.begin() + y * view.Width + right, true);
    }
  }
  return mask;
}

class ReadableChartSvgRendered : public ScheduleFixture, public testing::WithParamInterface<ViewCase> {
 protected:
  TScheduleRun CaseRun() {
    if (GetParam().twentyMachines) return GeneratedRun(20, 12, 7);
    return Run({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});  // the sample data file's
  }

  ScratchFolder folder_;
};

TEST_P(ReadableChartSvgRendered, EqualsTheShownPictureOutsideTheTexts) {
  const TChartView& view = GetParam().view;
  const TScheduleRun run = CaseRun();
  const std::string svg = folder_.Write("chart.svg", ChartSvgDocument(view, run));
  const std::string render = "rsvg-convert -o " + folder_.Path() + "/rendered.png " + svg;
  ASSERT_EQ(std::system(render.c_str()), 0) << render;
  const Picture rendered = ReadPng(folder_.Path() + "/rendered.png");
  TBitmap picture(0, 0);
  TScaledPicture shown;
  const TBitmap& painted = ShownChartView(view, run, picture, shown);
  ASSERT_EQ(rendered.width, painted.Width());
  ASSERT_EQ(rendered.height, painted.Height());

  const std::vector<bool> mask = TextMask(view, run);
  int compared = 0;
  int differing = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i]) continue;
    ++compared;
    const uint32_t expected = painted.Pixels()[i] & 0xFFFFFF;
    if (rendered.pixels[i] != expected && ++differing <= 5) {
      ADD_FAILURE() << "pixel (" << i % view.Width << ", " << i / view.Width << ") is " << std::hex
                    << rendered.pixels[i] << " in the SVG, " << expected << " in the picture";
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(compared, static_cast<int>(mask.size()) * 3 / 4);  // the texts leave most of the chart compared
}

constexpr TChartStyle Readable = TChartStyle::Readable;

INSTANTIATE_TEST_SUITE_P(
    Views, ReadableChartSvgRendered,
    testing::Values(ViewCase{"Sample858x457", {858, 457, 1, Readable}, false},
                    ViewCase{"Sample1280x720", {1280, 720, 1, Readable}, false},
                    ViewCase{"SampleAtScale2", {1716, 914, 2, Readable}, false},
                    ViewCase{"SampleHighContrast", {858, 457, 1, Readable, true}, false},
                    ViewCase{"SampleHighContrastAtScale2", {1716, 914, 2, Readable, true}, false},
                    ViewCase{"SampleInBlocksWithOddEdges", {1281, 721, 6, Readable}, false},  // scale 3 in blocks of 2
                    ViewCase{"TwentyMachines", {1280, 720, 1, Readable}, true},
                    ViewCase{"TwentyMachinesHighContrast", {1280, 720, 1, Readable, true}, true}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

}  // namespace
