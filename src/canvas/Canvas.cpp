#include "canvas/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/Bitmap.h"
#include "canvas/GlyphFace.h"
#include "canvas/Painting.h"

namespace {

// Window-system coordinates are 32 bits; a pen moved past their end wraps around.
int Wrapped(int64_t coordinate) { return static_cast<int>(static_cast<uint32_t>(coordinate)); }

// round(share × total / steps), halves away from zero, for |share| ≤ |steps|, without overflow.
int64_t RoundedShare(int64_t total, int64_t share, int64_t steps) {
  const __int128 twice = static_cast<__int128>(2) * total * share;
  return static_cast<int64_t>((twice + (total < 0 ? -steps : steps)) / (static_cast<__int128>(2) * steps));
}

}  // namespace

void TCanvas::Report(TCanvasCallKind kind, const TRect& rect, int x, int y, const std::string& text) const {
  if (observer_ != nullptr) observer_->CanvasCalled({kind, rect, x, y, text});
}

void TCanvas::Plot(int64_t x, int64_t y, TColor color) {
  if (x < 0 || y < 0 || x >= bitmap_.Width() || y >= bitmap_.Height()) return;
  bitmap_.ScanLine(static_cast<int>(y))[x] = color;
}

void TCanvas::FillRect(const TRect& rect) {
  Report(TCanvasCallKind::Fill, rect, 0, 0);
  FillClipped(bitmap_, rect.Left, rect.Top, rect.Right, rect.Bottom, Brush.Color);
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
    const int64_t low = direction > 0 ? from[major] : from[major] - steps + 1;
    if (major == 0) {
      FillClipped(bitmap_, low, from[1], low + steps, from[1] + 1, Pen.Color);
    } else {
      FillClipped(bitmap_, from[0], low, from[0] + 1, low + steps, Pen.Color);
    }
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

TGlyphFace& TCanvas::Face() const { return face_ != nullptr ? *face_ : DefaultGlyphFace(); }

int TCanvas::TextWidth(const std::string& text) const { return Wrapped(TextExtent(Face(), text)); }

int TCanvas::TextHeight(const std::string&) const { return Face().CellHeight(); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Report(TCanvasCallKind::Text, {}, x, y, text);
  const int64_t width = PaintText(bitmap_, Face(), x, y, text, Brush.Color, Font.Color);
  penX_ = Wrapped(x + width);
  penY_ = y;
}
