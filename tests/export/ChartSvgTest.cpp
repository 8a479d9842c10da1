#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/Bitmap.h"
#include "canvas/Canvas.h"
#include "canvas/GlyphFace.h"
#include "canvas/ScaledPicture.h"
#include "export/ChartSvg.h"

namespace {

// Cells 3 pixels wide per character and 4 high (ascent 3). Each glyph's mask reaches a pixel
// left of its cell, one right of it, one above the text's cell and one below, and its rows
// hold two runs, none, a whole row and single pixels, inked 255 rather than the usual 1, as
// any ink paints: the canvas then paints exactly the rectangles the SVG holds, and the two
// pictures must be equal.
class OverhangingFace : public TGlyphFace {
 public:
  OverhangingFace() { SetMetrics(3, 1); }

 private:
  TGlyph Rasterise(char32_t) override {
    TGlyph glyph{3, -1, 4, 5, 6, {}};
    for (const char* row : {"#.##.", ".....", "#####", ".#.#.", "..#..", "#...#"}) {
      for (const char* pixel = row; *pixel != 0; ++pixel) glyph.Ink.push_back(*pixel == '#' ? 255 : 0);
    }
    return glyph;
  }
};

// The SVG's rectangles painted in document order, as a renderer paints them; the texts'
// groups and titles paint nothing.
std::vector<uint32_t> PaintedRectangles(const std::string& svg, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xDEAD);
  const std::regex rect(R"re(^<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="#([0-9A-F]{6})"/>$)re");
  std::istringstream lines(svg);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (line.rfind("<rect", 0) != 0) continue;
    EXPECT_TRUE(std::regex_match(line, match, rect)) << line;
    const int left = std::stoi(match[1]), top = std::stoi(match[2]);
    const int right = left + std::stoi(match[3]), bottom = top + std::stoi(match[4]);
    EXPECT_TRUE(left < right && top < bottom && right <= width && bottom <= height) << line;
    for (int y = top; y < std::min(bottom, height); ++y) {
      for (int x = left; x < std::min(right, width); ++x) pixels[y * width + x] = std::stoul(match[5], nullptr, 16);
    }
  }
  return pixels;
}

std::vector<uint32_t> PixelsOf(const TBitmap& bitmap) {
  return {bitmap.Pixels(), bitmap.Pixels() + static_cast<std::size_t>(bitmap.Width()) * bitmap.Height()};
}

// Draws on a small canvas, the SVG listening, and holds the SVG's rectangles to the canvas's
// pixels.
class ChartSvgRectangles : public testing::Test {
 protected:
  void Draw(int width, int height, int scale, void (*drawing)(TCanvas&)) {
    TBitmap picture(width / scale, height / scale);
    TChartSvg svg(width, height, scale, clBlack, face_);
    TCanvas& canvas = *picture.Canvas();
    canvas.SetFace(face_);
    canvas.SetObserver(&svg);
    canvas.Brush.Color = clGray;
    canvas.Pen.Color = clWhite;
    canvas.Font.Color = clFuchsia;
    drawing(canvas);
    TScaledPicture scaled;
    const TBitmap& shown = scaled.Shown(picture, scale, width, height, clBlack);
    svg_ = svg.Document();
    EXPECT_EQ(PaintedRectangles(svg_, width, height), PixelsOf(shown)) << svg_;
  }
  OverhangingFace face_;
  std::string svg_;
};

void Everything(TCanvas& canvas) {
  canvas.FillRect({-5, -5, 50, 50});
  canvas.Brush.Color = 0x123456;
  canvas.FillRect({2, 1, 5, 3});
  canvas.MoveTo(1, 1);
  canvas.LineTo(9, 1);  // level, its end not painted
  canvas.LineTo(9, 7);  // upright from where the last ended
  canvas.LineTo(3, 7);  // leftward
  canvas.LineTo(3, 2);  // upward
  canvas.MoveTo(0, 9);
  canvas.LineTo(7, 11);  // slanted, pixel by pixel
  canvas.MoveTo(11, 0);
  canvas.LineTo(9, 8);
  canvas.MoveTo(5, 5);
  canvas.LineTo(5, 5);  // no length: nothing
  canvas.TextOut(4, 4, "ab");
  canvas.Pen.Color = 0xABCDEF;
  canvas.LineTo(0, 4);  // from the end of the text's cell
}

// Lines and texts that reach past the picture's edges, or lie wholly beyond them.
void Outside(TCanvas& canvas) {
  canvas.FillRect({0, 0, 12, 12});
  canvas.MoveTo(-20, 3);
  canvas.LineTo(40, 3);
  canvas.MoveTo(6, -100);
  canvas.LineTo(6, 100);
  canvas.MoveTo(-3, -3);
  canvas.LineTo(20, 20);
  canvas.MoveTo(30, 2);
  canvas.LineTo(40, 2);
  canvas.MoveTo(2147483647, 5);
  canvas.LineTo(-2147483647 - 1, 5);
  canvas.TextOut(9, 10, "abc");
  canvas.TextOut(-4, -2, "abc");
  canvas.TextOut(20, 2, "abc");
  canvas.TextOut(2, -9, "x");
}

TEST_F(ChartSvgRectangles, CoverExactlyThePixelsTheCanvasPaints) {
  Draw(12, 12, 1, Everything);
  Draw(12, 12, 1, Outside);
}

TEST_F(ChartSvgRectangles, AtAScaleEveryPixelIsABlockAndTheOddEdgesTakeTheEdgeColour) {
  Draw(25, 26, 2, Everything);
  Draw(36, 36, 3, Outside);
  EXPECT_NE(svg_.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" height=\"36\" viewBox=\"0 0 36 36\""),
            std::string::npos)
      << svg_;
}

// Each glyph's ink one pixel high, two wide, from a pixel right of the pen at the row above
// the baseline: a glyph is one rectangle.
class BarFace : public TGlyphFace {
 public:
  BarFace() { SetMetrics(3, 1); }

 private:
  TGlyph Rasterise(char32_t) override { return TGlyph{3, 1, 1, 2, 1, {1, 1}}; }
};

class ChartSvgTexts : public testing::Test {
 protected:
  void SetUp() override {
    canvas_.SetFace(face_);
    canvas_.Brush.Color = clGray;
    canvas_.Font.Color = clFuchsia;
  }
  BarFace face_;
  TBitmap picture_{20, 10};
  TCanvas& canvas_ = *picture_.Canvas();
};

// Each text: a group titled with the text, of its grey cell and its glyphs' fuchsia ink, both
// clipped to the picture; a text wholly beyond it leaves nothing.
TEST_F(ChartSvgTexts, AreGroupsOfTheirCellsAndInkTitledWithTheText) {
  TChartSvg svg(20, 10, 1, clGray, face_);
  canvas_.SetObserver(&svg);
  canvas_.TextOut(2, 1, "12");
  canvas_.TextOut(15, 6, "a<&>");
  canvas_.TextOut(30, 1, "far");
  EXPECT_EQ(svg.Document(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">\n"
            "<g><title>12</title>\n"
            "<rect x=\"2\" y=\"1\" width=\"6\" height=\"4\" fill=\"#808080\"/>\n"
            "<rect x=\"3\" y=\"3\" width=\"2\" height=\"1\" fill=\"#FF00FF\"/>\n"
            "<rect x=\"6\" y=\"3\" width=\"2\" height=\"1\" fill=\"#FF00FF\"/>\n"
            "</g>\n"
            "<g><title>a&lt;&amp;&gt;</title>\n"
            "<rect x=\"15\" y=\"6\" width=\"5\" height=\"4\" fill=\"#808080\"/>\n"
            "<rect x=\"16\" y=\"8\" width=\"2\" height=\"1\" fill=\"#FF00FF\"/>\n"
            "<rect x=\"19\" y=\"8\" width=\"1\" height=\"1\" fill=\"#FF00FF\"/>\n"
            "</g>\n"
            "</svg>\n");
}

TEST_F(ChartSvgTexts, GrowWithTheScale) {
  TChartSvg svg(40, 20, 2, clGray, face_);
  canvas_.SetObserver(&svg);
  canvas_.TextOut(2, 1, "1");
  EXPECT_NE(svg.Document().find("<g><title>1</title>\n"
                                "<rect x=\"4\" y=\"2\" width=\"6\" height=\"8\" fill=\"#808080\"/>\n"
                                "<rect x=\"6\" y=\"6\" width=\"4\" height=\"2\" fill=\"#FF00FF\"/>\n"
                                "</g>\n"),
            std::string::npos)
      << svg.Document();
}

}  // namespace
