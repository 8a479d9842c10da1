#pragma once
// The control that shows a bitmap unscaled at its top-left corner. The form layer sets its
// bounds when it aligns the image; the picture appears with the first use of the canvas.

#include <memory>

#include "canvas/Bitmap.h"
#include "canvas/Colors.h"

class TCanvas;

class TImage {
 public:
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  // On a dense screen the picture is shown with every pixel as a block: the columns and rows
  // at the right and bottom edges that no whole block covers show this colour.
  TColor BlockEdgeColor = clGray;
  // The screen pixels the picture holds per pixel of the window's own: 1 for a picture drawn
  // at the window's size and shown in blocks of the screen's scale, more for one drawn nearer
  // the screen's own pixels, whose blocks are that much smaller.
  int PictureDensity = 1;

  // The canvas of the picture; the first call creates the picture at the image's size.
  TCanvas* Canvas();
  // Null until the canvas has been used.
  TBitmap* Picture() const { return picture_.get(); }

  int ClientWidth() const { return Width; }
  int ClientHeight() const { return Height; }

 private:
  std::unique_ptr<TBitmap> picture_;
};
