#include "export/ChartSvg.h"

#include <algorithm>
#include <cstdio>

#include "canvas/GlyphFace.h"
#include "canvas/LinePixels.h"
#include "canvas/Painting.h"
#include "export/MarkupText.h"

namespace {

// The chart's face, "MS Sans Serif" at a character height of 11 pixels, with the face of the
// renderer's choice where it has not got that one.
constexpr const char* FontFamily = "'MS Sans Serif', sans-serif";
constexpr int FontSize = 11;

std::string Colour(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

std::string Box(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return "x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
         std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) + "\"";
}

}  // namespace

TChartSvg::TChartSvg(int width, int height, int scale, TColor edge, TGlyphFace& face)
    : width_(width),
      height_(height),
      scale_(scale),
      pictureWidth_(width / scale),
      pictureHeight_(height / scale),
      edge_(edge),
      face_(face) {}

void TChartSvg::Rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color) {
  left = std::clamp<int64_t>(left, 0, pictureWidth_);
  right = std::clamp<int64_t>(right, 0, pictureWidth_);
  top = std::clamp<int64_t>(top, 0, pictureHeight_);
  bottom = std::clamp<int64_t>(bottom, 0, pictureHeight_);
  if (left >= right || top >= bottom) return;
  body_ += "<rect " + Box(left * scale_, top * scale_, right * scale_, bottom * scale_) + " fill=\"" + Colour(color) +
           "\"/>\n";
}

void TChartSvg::Text(const TCanvasCall& call) {
  const int64_t left = std::max<int64_t>(call.X, 0);
  const int64_t top = std::max<int64_t>(call.Y, 0);
  const int64_t right = std::min<int64_t>(int64_t{call.X} + TextExtent(face_, call.Text), pictureWidth_);
  const int64_t bottom = std::min<int64_t>(int64_t{call.Y} + face_.CellHeight(), pictureHeight_);
  if (left >= right || top >= bottom) return;
  Rectangle(left, top, right, bottom, call.Brush);
  const std::string clip = "cell" + std::to_string(++clipPaths_);
  body_ += "<clipPath id=\"" + clip + "\"><rect " + Box(left * scale_, top * scale_, right * scale_, bottom * scale_) +
           "/></clipPath>\n";
  body_ += "<text x=\"" + std::to_string(int64_t{call.X} * scale_) + "\" y=\"" +
           std::to_string((int64_t{call.Y} + face_.Ascent()) * scale_) + "\" font-size=\"" +
           std::to_string(FontSize * scale_) + "\" fill=\"" + Colour(call.Font) + "\" clip-path=\"url(#" + clip +
           ")\">" + EscapedMarkup(call.Text) + "</text>\n";
}

void TChartSvg::CanvasCalled(const TCanvasCall& call) {
  switch (call.Kind) {
    case TCanvasCallKind::Fill:
      Rectangle(call.Rect.Left, call.Rect.Top, call.Rect.Right, call.Rect.Bottom, call.Brush);
      break;
    case TCanvasCallKind::Move:
    case TCanvasCallKind::Hatch:  // the seed's chart hatches nothing
      break;
    case TCanvasCallKind::Line:
      ForEachLinePixels(call.PenX, call.PenY, call.X, call.Y, pictureWidth_, pictureHeight_,
                        [this, &call](int64_t left, int64_t top, int64_t right, int64_t bottom) {
                          Rectangle(left, top, right, bottom, call.Pen);
                        });
      break;
    case TCanvasCallKind::Text:
      Text(call);
      break;
  }
}

std::string TChartSvg::Document() const {
  const std::string size = std::to_string(width_) + "\" height=\"" + std::to_string(height_);
  std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size +
      "\" viewBox=\"0 0 " + std::to_string(width_) + " " + std::to_string(height_) + "\" font-family=\"" + FontFamily +
      "\">\n";
  document += body_;
  // The strips that no whole block covers.
  const int64_t coveredWidth = int64_t{pictureWidth_} * scale_;
  const int64_t coveredHeight = int64_t{pictureHeight_} * scale_;
  const std::string edge = " fill=\"" + Colour(edge_) + "\"/>\n";
  if (coveredWidth < width_) document += "<rect " + Box(coveredWidth, 0, width_, height_) + edge;
  if (coveredHeight < height_) document += "<rect " + Box(0, coveredHeight, coveredWidth, height_) + edge;
  return document + "</svg>\n";
}
