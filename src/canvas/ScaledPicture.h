#pragma once
// A picture shown on a dense screen: every pixel a k × k block, so that it stays as crisp
// and exact as at 96 dpi, only larger.

#include "canvas/Bitmap.h"
#include "canvas/Colors.h"

// The largest factor taken: 768 dpi, beyond the densest screens made.
constexpr int MaxPictureScale = 8;

// A screen's scale (its dpi over 96) as the whole factor its pictures are shown at: rounded,
// from 1 to MaxPictureScale. A scale of 1.5 shows blocks of 2, one of 1.25 none.
int WholePictureScale(double scale);

// What a window or a file of `width` × `height` device pixels shows of a picture drawn at
// that size over `scale`: the picture itself at scale 1, otherwise its blocks, every pixel a
// `scale` × `scale` block from the top-left corner, the columns and rows that no whole block
// covers (at the right and bottom edges) in `edge`. The blocks are kept here until the next
// call; their memory only grows, as the window is redrawn at one size after another.
class TScaledPicture {
 public:
  const TBitmap& Shown(const TBitmap& picture, int scale, int width, int height, TColor edge);

 private:
  TBitmap blocks_{0, 0};
};
