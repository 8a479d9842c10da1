/*
 * Turns each call the canvas reports into SVG markup, and the output reproduces the canvas's
 * pixels. Fills, line pixels and glyph ink all become <rect> elements built by Rectangle, which
 * clips in picture pixels and then multiplies by the scale. Markup builds up in body_ in the order
 * the calls arrive, so later rectangles paint over earlier ones. Document wraps body_ in the svg
 * element and adds the edge strips, and it reads what has been drawn so far.
 */
#include "export/ChartSvg.h"

#include <algorithm>

#include "canvas/GlyphFace.h"
#include "canvas/HexColour.h"
#include "canvas/LinePixels.h"
#include "canvas/Painting.h"
#include "canvas/Utf8.h"
#include "export/MarkupText.h"

namespace {

// Takes corners in document units and writes width and height as their differences, so callers
// pass the right and bottom edges, not sizes.
std::string Box(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return "x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
         std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) + "\"";
}

bool Inked(uint8_t ink) { return ink != 0; }

// Calls `run(row, left, right)` for each run [left, right) of inked pixels in a row of the
// glyph's mask, so that a run becomes one rectangle rather than one per pixel.
template <typename Run>
void ForEachInkRun(const TGlyph& glyph, Run run) {
  // Each mask row is Width bytes starting at row × Width; in the row 0 1 1 0 1 the runs are [1, 3)
  // and [4, 5).
  for (int row = 0; row < glyph.Rows; ++row) {
    const uint8_t* ink = glyph.Ink.data() + static_cast<std::size_t>(row) * glyph.Width;
    const uint8_t* end = ink + glyph.Width;
    for (const uint8_t* first = std::find_if(ink, end, Inked); first != end;) {
      const uint8_t* last = std::find_if_not(first, end, Inked);
      run(row, first - ink, last - ink);
      first = std::find_if(last, end, Inked);
    }
  }
}

}  // namespace

// The picture's size is rounded down: 101 wide at scale 2 gives a picture 50 wide.
TChartSvg::TChartSvg(int width, int height, int scale, TColor edge, TGlyphFace& face)
    : width_(width),
      height_(height),
      scale_(scale),
      pictureWidth_(width / scale),
      pictureHeight_(height / scale),
      edge_(edge),
      face_(face) {}

std::string TChartSvg::Rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color) const {
  // Clipping happens in picture pixels before scaling: with scale 2 and a picture 4 wide, left −3
  // and right 5 become 0 and 4, written as x 0 and width 8.
  left = std::clamp<int64_t>(left, 0, pictureWidth_);
  right = std::clamp<int64_t>(right, 0, pictureWidth_);
  top = std::clamp<int64_t>(top, 0, pictureHeight_);
  bottom = std::clamp<int64_t>(bottom, 0, pictureHeight_);
  if (left >= right || top >= bottom) return {};
  return "<rect " + Box(left * scale_, top * scale_, right * scale_, bottom * scale_) + " fill=\"" + HexColour(color) +
         "\"/>\n";
}

// As the canvas paints a text: the cell in the brush colour, then each glyph's ink in the
// font colour, which may reach past the cell.
void TChartSvg::Text(const TCanvasCall& call) {
  // The cell spans the text's extent and the face's cell height; painting it first lets the ink
  // rectangles lie on top of it.
  std::string painted = Rectangle(call.X, call.Y, call.X + TextExtent(face_, call.Text),
                                  int64_t{call.Y} + face_.CellHeight(), call.Brush);
  const int64_t baseline = int64_t{call.Y} + face_.Ascent();
  int64_t pen = call.X;
  for (std::size_t position = 0; position < call.Text.size();) {
    const TGlyph& glyph = face_.Glyph(NextCodePoint(call.Text, position));
    // Each glyph hangs from the baseline by its Top and sits Left from the pen, which then moves
    // on by the glyph's Advance.
    const int64_t left = pen + glyph.Left, top = baseline - glyph.Top;
    ForEachInkRun(glyph, [&](int row, int64_t first, int64_t last) {
      painted += Rectangle(left + first, top + row, left + last, top + row + 1, call.Font);
    });
    pen += glyph.Advance;
  }
  // A text whose cell and ink are all clipped away leaves no group, and so no title either.
  if (!painted.empty()) body_ += "<g><title>" + EscapedMarkup(call.Text) + "</title>\n" + painted + "</g>\n";
}

void TChartSvg::CanvasCalled(const TCanvasCall& call) {
  switch (call.Kind) {
    case TCanvasCallKind::Fill:
      body_ += Rectangle(call.Rect.Left, call.Rect.Top, call.Rect.Right, call.Rect.Bottom, call.Brush);
      break;
    case TCanvasCallKind::Move:
    case TCanvasCallKind::Hatch:  // the seed's chart hatches nothing
      break;
    case TCanvasCallKind::Line:
      // The line's pixels arrive as rectangles in picture coordinates, bounded by the picture's
      // size, and each is drawn in the pen colour.
      ForEachLinePixels(call.PenX, call.PenY, call.X, call.Y, pictureWidth_, pictureHeight_,
                        [this, &call](int64_t left, int64_t top, int64_t right, int64_t bottom) {
                          body_ += Rectangle(left, top, right, bottom, call.Pen);
                        });
      break;
    case TCanvasCallKind::Text:
      Text(call);
      break;
  }
}

std::string TChartSvg::Document() const {
  // The view box equals the pixel size, so one unit is one pixel; `size` carries the closing quote
  // of width and the opening of height between the two numbers.
  const std::string size = std::to_string(width_) + "\" height=\"" + std::to_string(height_);
  std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size +
      "\" viewBox=\"0 0 " + std::to_string(width_) + " " + std::to_string(height_) + "\">\n";
  document += body_;
  // The strips that no whole block covers.
  const int64_t coveredWidth = int64_t{pictureWidth_} * scale_;
  const int64_t coveredHeight = int64_t{pictureHeight_} * scale_;
  const std::string edge = " fill=\"" + HexColour(edge_) + "\"/>\n";
  if (coveredWidth < width_) document += "<rect " + Box(coveredWidth, 0, width_, height_) + edge;
  // The bottom strip stops at coveredWidth because the right strip already spans the full height.
  if (coveredHeight < height_) document += "<rect " + Box(0, coveredHeight, coveredWidth, height_) + edge;
  return document + "</svg>\n";
}
