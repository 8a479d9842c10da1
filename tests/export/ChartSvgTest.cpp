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

// Cells 3 pixels wide per character and 4 high (ascent 3), without ink: the canvas then paints
// exactly the rectangles the SVG holds, and the two pictures must be equal.
class InklessFace : public TGlyphFace {
 public:
  InklessFace() { SetMetrics(3, 1); }

 private:
  TGlyph Rasterise(char32_t) override { return TGlyph{3, 0, 0, 0, 0, {}}; }
};

// The SVG's rectangles painted in document order, as a renderer paints them; clip paths and
// texts are left out.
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
  InklessFace face_;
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

// Each text: its grey cell, then the text at its baseline in the chart's face and size,
// fuchsia, clipped to the part of its cell that lies on the picture.
TEST(ChartSvgTexts, AreClippedToTheirCellsOnThePicture) {
  InklessFace face;
  TChartSvg svg(20, 10, 1, clGray, face);
  TBitmap picture(20, 10);
  TCanvas& canvas = *picture.Canvas();
  canvas.SetFace(face);
  canvas.SetObserver(&svg);
  canvas.Brush.Color = clGray;
  canvas.Font.Color = clFuchsia;
  canvas.TextOut(2, 1, "12");
  canvas.TextOut(15, 8, "a<&>");
  canvas.TextOut(30, 1, "far");
  EXPECT_EQ(
      svg.Document(),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\" "
      "font-family=\"'MS Sans Serif', sans-serif\">\n"
      "<rect x=\"2\" y=\"1\" width=\"6\" height=\"4\" fill=\"#808080\"/>\n"
      "<clipPath id=\"cell1\"><rect x=\"2\" y=\"1\" width=\"6\" height=\"4\"/></clipPath>\n"
      "<text x=\"2\" y=\"4\" font-size=\"11\" fill=\"#FF00FF\" clip-path=\"url(#cell1)\">12</text>\n"
      "<rect x=\"15\" y=\"8\" width=\"5\" height=\"2\" fill=\"#808080\"/>\n"
      "<clipPath id=\"cell2\"><rect x=\"15\" y=\"8\" width=\"5\" height=\"2\"/></clipPath>\n"
      "<text x=\"15\" y=\"11\" font-size=\"11\" fill=\"#FF00FF\" clip-path=\"url(#cell2)\">a&lt;&amp;&gt;</text>\n"
      "</svg>\n");
}

TEST(ChartSvgTexts, GrowWithTheScale) {
  InklessFace face;
  TChartSvg svg(40, 20, 2, clGray, face);
  TBitmap picture(20, 10);
  TCanvas& canvas = *picture.Canvas();
  canvas.SetFace(face);
  canvas.SetObserver(&svg);
  canvas.TextOut(2, 1, "1");
  EXPECT_NE(svg.Document().find("<clipPath id=\"cell1\"><rect x=\"4\" y=\"2\" width=\"6\" height=\"8\"/></clipPath>\n"
                                "<text x=\"4\" y=\"8\" font-size=\"22\""),
            std::string::npos)
      << svg.Document();
}

}  // namespace
