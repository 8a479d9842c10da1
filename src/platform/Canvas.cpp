#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Bitmap.h"
#include "platform/GlyphFace.h"
#include "platform/Utf8.h"

namespace {

// Window-system coordinates are 32 bits; a pen moved past their end wraps around.
int Wrapped(int64_t coordinate) { return static_cast<int>(static_cast<uint32_t>(coordinate)); }

// round(share × total / steps), halves away from zero, for |share| ≤ |steps|, without overflow.
int64_t RoundedShare(int64_t total, int64_t share, int64_t steps) {
  const __int128 twice = static_cast<__int128>(2) * total * share;
  return static_cast<int64_t>((twice + (total < 0 ? -steps : steps)) / (static_cast<__int128>(2) * steps));
}

// Paints the glyph's inked pixels with its mask's top-left corner at (left, top), clipped to
// the bitmap once for the whole mask rather than pixel by pixel.
void PaintInk(TBitmap& bitmap, const TGlyph& glyph, int64_t left, int64_t top, TColor color) {
  const int64_t firstRow = std::max<int64_t>(0, -top);
  const int64_t endRow = std::min<int64_t>(glyph.Rows, bitmap.Height() - top);
  const int64_t firstColumn = std::max<int64_t>(0, -left);
  const int64_t endColumn = std::min<int64_t>(glyph.Width, bitmap.Width() - left);
  for (int64_t row = firstRow; row < endRow; ++row) {
    const uint8_t* ink = glyph.Ink.data() + row * glyph.Width;
    uint32_t* pixels = bitmap.ScanLine(static_cast<int>(top + row));
    for (int64_t column = firstColumn; column < endColumn; ++column) {
      if (ink[column]) pixels[left + column] = color;
    }
  }
}

}  // namespace

void TCanvas::Report(TCanvasCallKind kind, const TRect& rect, int x, int y, const std::string& text) const {
  if (observer_ != nullptr) observer_->CanvasCalled({kind, rect, x, y, text});
}

void TCanvas::Plot(int64_t x, int64_t y, TColor color) {
  if (x < 0 || y < 0 || x >= bitmap_.Width() || y >= bitmap_.Height()) return;
  bitmap_.ScanLine(static_cast<int>(y))[x] = color;
}

void TCanvas::Fill(int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color) {
  const int64_t width = bitmap_.Width();
  const int64_t height = bitmap_.Height();
  left = std::clamp<int64_t>(left, 0, width);
  right = std::clamp<int64_t>(right, 0, width);
  top = std::clamp<int64_t>(top, 0, height);
  bottom = std::clamp<int64_t>(bottom, 0, height);
  if (left >= right || top >= bottom) return;
  uint32_t* row = bitmap_.ScanLine(static_cast<int>(top));
  for (int64_t y = top; y < bottom; ++y, row += width) std::fill(row + left, row + right, color);
}

void TCanvas::FillRect(const TRect& rect) {
  Report(TCanvasCallKind::Fill, rect, 0, 0);
  Fill(rect.Left, rect.Top, rect.Right, rect.Bottom, Brush.Color);
}

void TCanvas::MoveTo(int x, int y) {
  Report(TCanvasCallKind::Move, {}, x, y);
  penX_ = x;
  penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
  Report(TCanvasCallKind::Line, {}, x, y);
  const int64_t from[2] = {penX_, penY_};
  const int64_t delta[2] = {int64_t{x} - penX_, int64_t{y} - penY_};
  const int64_t size[2] = {bitmap_.Width(), bitmap_.Height()};
  penX_ = x;
  penY_ = y;

  // One pixel per step along the longer axis; the end point's step is not taken. Only the
  // steps that land on the bitmap along that axis are walked, so far-out ends cost nothing.
  const int major = std::llabs(delta[0]) >= std::llabs(delta[1]) ? 0 : 1;
  const int minor = 1 - major;
  const int64_t steps = std::llabs(delta[major]);
  const int64_t direction = delta[major] < 0 ? -1 : 1;
  // A level or upright line, the only kinds the chart draws, is a fill one pixel wide.
  if (delta[minor] == 0) {
    int64_t start[2] = {from[0], from[1]};
    start[major] = direction > 0 ? from[major] : from[major] - steps + 1;
    int64_t end[2] = {start[0] + 1, start[1] + 1};
    end[major] = start[major] + steps;
    Fill(start[0], start[1], end[0], end[1], Pen.Color);
    return;
  }
  const int64_t first = std::max<int64_t>(0, direction > 0 ? -from[major] : from[major] - (size[major] - 1));
  const int64_t last = std::min<int64_t>(steps - 1, direction > 0 ? size[major] - 1 - from[major] : from[major]);
  for (int64_t step = first; step <= last; ++step) {
    int64_t point[2];
    point[major] = from[major] + direction * step;
    point[minor] = from[minor] + RoundedShare(delta[minor], step, steps);
    Plot(point[0], point[1], Pen.Color);
  }
}

int TCanvas::TextWidth(const std::string& text) const {
  TGlyphFace& face = TGlyphFace::Default();
  int64_t width = 0;
  for (std::size_t position = 0; position < text.size();) width += face.Glyph(NextCodePoint(text, position)).Advance;
  return Wrapped(width);
}

int TCanvas::TextHeight(const std::string&) const { return TGlyphFace::Default().CellHeight(); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Report(TCanvasCallKind::Text, {}, x, y, text);
  TGlyphFace& face = TGlyphFace::Default();
  const int64_t width = TextWidth(text);
  Fill(x, y, x + width, int64_t{y} + face.CellHeight(), Brush.Color);

  const int64_t baseline = int64_t{y} + face.Ascent();
  int64_t pen = x;
  for (std::size_t position = 0; position < text.size();) {
    const TGlyph& glyph = face.Glyph(NextCodePoint(text, position));
    PaintInk(bitmap_, glyph, pen + glyph.Left, baseline - glyph.Top, Font.Color);
    pen += glyph.Advance;
  }
  penX_ = Wrapped(x + width);
  penY_ = y;
}
