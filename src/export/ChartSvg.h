#pragma once
// The chart as SVG, drawn from the calls its canvas reports, so that a renderer gives
// exactly the canvas's pixels: every fill and every line as rectangles on whole pixels,
// exactly those the canvas paints (no strokes, which renderers smooth), and each text as its
// cell and its glyphs' inked pixels from the canvas's own face (a reader's system may not
// have that face, and another face's glyphs differ), grouped under a title that holds the
// text, so that it stays searchable. Like the picture on a dense screen, it may show every
// pixel as a k × k block.

#include <cstdint>
#include <string>

#include "canvas/CanvasObserver.h"
#include "canvas/Colors.h"

class TGlyphFace;

class TChartSvg : public TCanvasObserver {
 public:
  // A document of `width` × `height` pixels showing a picture of `width` / `scale` ×
  // `height` / `scale` drawn in blocks of `scale` × `scale` from the top-left corner; the
  // strips at the right and bottom edges that no whole block covers are painted in `edge`.
  // `face` must be the canvas's, which decides the texts' cells and glyphs.
  TChartSvg(int width, int height, int scale, TColor edge, TGlyphFace& face);

  void CanvasCalled(const TCanvasCall& call) override;

  // The whole document, as drawn so far.
  std::string Document() const;

 private:
  // A rectangle of the picture, clipped to it, in `color`; empty when the clipped part is.
  std::string Rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color) const;
  void Text(const TCanvasCall& call);

  int width_, height_, scale_;
  int pictureWidth_, pictureHeight_;
  TColor edge_;
  TGlyphFace& face_;
  std::string body_;
};
