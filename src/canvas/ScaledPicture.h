#pragma once
// A picture shown on a dense screen: every pixel a k × k block, so that it stays as crisp
// and exact as at 96 dpi, only larger.

#include "canvas/Bitmap.h"
#include "canvas/Colors.h"

// The largest factor taken: 768 dpi, beyond the densest screens made.
constexpr int MaxPictureScale = 8;

// Fills `shown`, at the size it has, with `picture` in blocks of `factor` × `factor` pixels
// from the top-left corner. The columns and rows that no whole block covers, at the right
// and bottom edges, are painted in `edge`.
void ScalePicture(const TBitmap& picture, int factor, TColor edge, TBitmap& shown);
