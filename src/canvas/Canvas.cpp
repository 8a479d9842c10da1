/*
 * Implements the canvas's drawing calls: each reports itself to the observer, with the pen
 * position before the call, then paints into the bitmap through clipped fill, line and text
 * helpers and moves the pen. Measuring and painting text use the face set on the canvas or the
 * default one.
 */
#include "canvas/Canvas.h"

#include "canvas/Bitmap.h"
#include "canvas/GlyphFace.h"
#include "canvas/LinePixels.h"
#include "canvas/Painting.h"

namespace {

// Window-system coordinates are 32 bits; a pen moved past their end wraps around.
int Wrapped(int64_t coordinate) { return static_cast<int>(static_cast<uint32_t>(coordinate)); }

}  // namespace

void TCanvas::Report(TCanvasCallKind kind, const TRect& rect, int x, int y, const std::string& text,
                     const THatch& hatch) const {
  // Without an observer no call record is built.
  if (observer_ != nullptr) {
    observer_->CanvasCalled(
        {kind, rect, x, y, text, penX_, penY_, Brush.Color, Pen.Color, Font.Color, Brush.Style, hatch});
  }
}

void TCanvas::FillRect(const TRect& rect) {
  Report(TCanvasCallKind::Fill, rect, 0, 0);
  FillClipped(bitmap_, rect.Left, rect.Top, rect.Right, rect.Bottom, Brush.Color);
}

void TCanvas::FillHatched(const TRect& rect, const THatch& hatch) {
  Report(TCanvasCallKind::Hatch, rect, 0, 0, {}, hatch);
  FillHatchedClipped(bitmap_, rect.Left, rect.Top, rect.Right, rect.Bottom, hatch);
}

void TCanvas::MoveTo(int x, int y) {
  Report(TCanvasCallKind::Move, {}, x, y);
  penX_ = x;
  penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
  Report(TCanvasCallKind::Line, {}, x, y);
  // The line helper hands over rectangles that may reach past the bitmap; FillClipped keeps the
  // paint inside it.
  ForEachLinePixels(penX_, penY_, x, y, bitmap_.Width(), bitmap_.Height(),
                    [this](int64_t left, int64_t top, int64_t right, int64_t bottom) {
                      FillClipped(bitmap_, left, top, right, bottom, Pen.Color);
                    });
  penX_ = x;
  penY_ = y;
}

TGlyphFace& TCanvas::Face() const { return face_ != nullptr ? *face_ : DefaultGlyphFace(); }

int TCanvas::TextWidth(const std::string& text) const { return Wrapped(TextExtent(Face(), text)); }

int TCanvas::TextHeight(const std::string&) const { return Face().CellHeight(); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Report(TCanvasCallKind::Text, {}, x, y, text);
  // With bsClear only the glyphs are painted; otherwise the cell is filled with the brush first.
  // Either way the painted width moves the pen.
  const int64_t width = Brush.Style == bsClear ? PaintGlyphs(bitmap_, Face(), x, y, text, Font.Color)
                                               : PaintText(bitmap_, Face(), x, y, text, Brush.Color, Font.Color);
  // For example x = 2147483600 and a width of 100 wrap the pen to -2147483596 rather than
  // overflowing an int.
  penX_ = Wrapped(x + width);
  penY_ = y;
}
