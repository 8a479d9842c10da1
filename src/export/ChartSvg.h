#pragma once
// The chart as SVG, drawn from the calls its canvas reports, so that a renderer gives the
// same pixels as the canvas outside the texts' cells: every fill and every line as
// rectangles on whole pixels, exactly those the canvas paints (no strokes, which renderers
// smooth), each text as its cell and the text in the chart's face and size, clipped to that
// cell, since another renderer's glyphs may be wider. Like the picture on a dense screen, it
// may show every pixel as a k × k block.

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
  // `face` must be the canvas's, which decides the texts' cells.
  TChartSvg(int width, int height, int scale, TColor edge, TGlyphFace& face);

  void CanvasCalled(const TCanvasCall& call) override;

  // The whole document, as drawn so far.
  std::string Document() const;

 private:
  // A rectangle of the picture, clipped to it, in `color`; nothing when the clipped part is empty.
  void Rectangle(int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color);
  void Text(const TCanvasCall& call);

  int width_, height_, scale_;
  int pictureWidth_, pictureHeight_;
  TColor edge_;
  TGlyphFace& face_;
  std::string body_;
  int clipPaths_ = 0;
};
