#pragma once
// The control that shows a bitmap unscaled at its top-left corner. The form layer sets its
// bounds when it aligns the image; the picture appears with the first use of the canvas.

#include <memory>
#include <utility>

#include "canvas/Bitmap.h"
#include "canvas/PixelMemory.h"

class TCanvas;

class TImage {
 public:
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  // The canvas of the picture; the first call creates the picture at the image's size.
  TCanvas* Canvas();
  // Where the picture keeps its pixels, for a picture not yet made (on the heap unless set).
  void SetPixelMemory(std::shared_ptr<TPixelMemory> memory) { pixelMemory_ = std::move(memory); }
  // Null until the canvas has been used.
  TBitmap* Picture() const { return picture_.get(); }

  int ClientWidth() const { return Width; }
  int ClientHeight() const { return Height; }

 private:
  std::shared_ptr<TPixelMemory> pixelMemory_ = std::make_shared<THeapPixelMemory>();
  std::unique_ptr<TBitmap> picture_;
};
