#pragma once
// Paints a form's picture into its window's client area: at the top left, unscaled, or on a
// dense monitor with every pixel as a k × k block and the odd columns and rows at the right
// and bottom edges in the edge colour; what the picture leaves uncovered in the window's own
// colour.

#include <windows.h>

#include "canvas/Bitmap.h"
#include "canvas/Colors.h"
#include "canvas/ScaledPicture.h"

class PicturePainter {
 public:
  // `picture` may be null: the window shows only its own colour.
  void Paint(HDC dc, const RECT& client, const TBitmap* picture, int scale, TColor edge);

 private:
  TScaledPicture shown_;  // the picture in blocks at the client area's size, kept for the next paint
};
