#pragma once
// Draws into a bitmap with the rules the chart is built on. Every call is clipped to the
// bitmap: no coordinate, however far out, paints outside it. An observer, when set, hears
// of every drawing call before it paints.

#include <cstdint>
#include <string>

#include "canvas/CanvasObserver.h"
#include "canvas/Colors.h"
#include "canvas/Hatching.h"
#include "canvas/Rect.h"

class TBitmap;
class TGlyphFace;

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};
struct TPen {
  TColor Color = clBlack;
};
struct TFont {
  TColor Color = clBlack;
};

class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

  TBrush Brush;
  TPen Pen;
  TFont Font;

  // Fills with the brush; Left and Top are painted, Right and Bottom are not.
  void FillRect(const TRect& rect);
  // Fills with the hatch, whose pattern is anchored at the bitmap's top-left corner.
  void FillHatched(const TRect& rect, const THatch& hatch);
  // Sets the pen position; paints nothing.
  void MoveTo(int x, int y);
  // Paints with the pen from the pen position up to, not including, (x, y), and leaves the
  // pen there.
  void LineTo(int x, int y);
  // Fills the text's cell, its width by the face's cell height with (x, y) its top-left
  // corner, with the brush (unless its style is bsClear), then paints the glyphs of UTF-8
  // `text` in the font colour; the pen ends at the cell's top-right corner.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  void SetObserver(TCanvasObserver* observer) { observer_ = observer; }
  // The face of the texts; DefaultGlyphFace() until one is set.
  void SetFace(TGlyphFace& face) { face_ = &face; }
  TGlyphFace& Face() const;

 private:
  void Report(TCanvasCallKind kind, const TRect& rect, int x, int y, const std::string& text = {},
              const THatch& hatch = {}) const;

  TBitmap& bitmap_;
  int penX_ = 0;
  int penY_ = 0;
  TCanvasObserver* observer_ = nullptr;
  TGlyphFace* face_ = nullptr;
};
