#pragma once
// The pixel work of a canvas, each piece clipped to the bitmap with 64-bit coordinates, so
// that nothing paints outside it and no coordinate, however far out, overflows.

#include <cstdint>
#include <string>

#include "canvas/Colors.h"
#include "canvas/Hatching.h"

class TBitmap;
class TGlyphFace;

// Paints [left, right) × [top, bottom) in `color`.
void FillClipped(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color);
// Paints [left, right) × [top, bottom) in the hatch.
void FillHatchedClipped(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, const THatch& hatch);

// The sum of the advances of UTF-8 `text`'s glyphs.
int64_t TextExtent(TGlyphFace& face, const std::string& text);

// The glyphs of UTF-8 `text` in `font`, the cell's top-left corner at (x, y), over what the
// bitmap holds there. Returns the text's extent.
int64_t PaintGlyphs(TBitmap& bitmap, TGlyphFace& face, int64_t x, int64_t y, const std::string& text, TColor font);

// The text's cell, its extent by the face's cell height with (x, y) its top-left corner,
// filled with `brush`, then its glyphs in `font`, blended by their coverage. Returns the extent.
int64_t PaintText(TBitmap& bitmap, TGlyphFace& face, int64_t x, int64_t y, const std::string& text, TColor brush,
                  TColor font);
