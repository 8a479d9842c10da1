#include "canvas/Painting.h"

#include <algorithm>

#include "canvas/Bitmap.h"
#include "canvas/GlyphFace.h"
#include "canvas/Utf8.h"

namespace {

// Narrows the rectangle to the bitmap; false when nothing of it is left.
bool ClipToBitmap(const TBitmap& bitmap, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) {
  left = std::clamp<int64_t>(left, 0, bitmap.Width());
  right = std::clamp<int64_t>(right, 0, bitmap.Width());
  top = std::clamp<int64_t>(top, 0, bitmap.Height());
  bottom = std::clamp<int64_t>(bottom, 0, bitmap.Height());
  return left < right && top < bottom;
}

// Blends `color` into the pixels under the glyph by its coverage, with its mask's top-left
// corner at (left, top), clipped to the bitmap once for the whole mask rather than pixel by
// pixel.
void PaintInk(TBitmap& bitmap, const TGlyph& glyph, int64_t left, int64_t top, TColor color) {
  const int64_t firstRow = std::max<int64_t>(0, -top);
  const int64_t endRow = std::min<int64_t>(glyph.Rows, bitmap.Height() - top);
  const int64_t firstColumn = std::max<int64_t>(0, -left);
  const int64_t endColumn = std::min<int64_t>(glyph.Width, bitmap.Width() - left);
  for (int64_t row = firstRow; row < endRow; ++row) {
    const uint8_t* ink = glyph.Ink.data() + row * glyph.Width;
    uint32_t* pixels = bitmap.ScanLine(static_cast<int>(top + row));
    for (int64_t column = firstColumn; column < endColumn; ++column) {
      pixels[left + column] = BlendedColor(pixels[left + column], color, ink[column]);
    }
  }
}

}  // namespace

void FillClipped(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color) {
  if (!ClipToBitmap(bitmap, left, top, right, bottom)) return;
  for (int64_t y = top; y < bottom; ++y) {
    uint32_t* row = bitmap.ScanLine(static_cast<int>(y));
    std::fill(row + left, row + right, color);
  }
}

void FillHatchedClipped(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom,
                        const THatch& hatch) {
  if (!ClipToBitmap(bitmap, left, top, right, bottom)) return;
  // Every pattern repeats after its spacing downwards: the first rows are worked out pixel by
  // pixel, and each later row copies the one a spacing above it.
  const int64_t spacing = std::max(hatch.Spacing, 1);
  for (int64_t y = top; y < bottom; ++y) {
    uint32_t* row = bitmap.ScanLine(static_cast<int>(y));
    if (y - top < spacing) {
      for (int64_t x = left; x < right; ++x) row[x] = HatchLineAt(hatch, x, y) ? hatch.Lines : hatch.Background;
    } else {
      const uint32_t* above = bitmap.ScanLine(static_cast<int>(y - spacing));
      std::copy(above + left, above + right, row + left);
    }
  }
}

int64_t TextExtent(TGlyphFace& face, const std::string& text) {
  int64_t width = 0;
  for (std::size_t position = 0; position < text.size();) width += face.Glyph(NextCodePoint(text, position)).Advance;
  return width;
}

int64_t PaintGlyphs(TBitmap& bitmap, TGlyphFace& face, int64_t x, int64_t y, const std::string& text, TColor font) {
  const int64_t baseline = y + face.Ascent();
  int64_t pen = x;
  for (std::size_t position = 0; position < text.size();) {
    const TGlyph& glyph = face.Glyph(NextCodePoint(text, position));
    PaintInk(bitmap, glyph, pen + glyph.Left, baseline - glyph.Top, font);
    pen += glyph.Advance;
  }
  return pen - x;
}

int64_t PaintText(TBitmap& bitmap, TGlyphFace& face, int64_t x, int64_t y, const std::string& text, TColor brush,
                  TColor font) {
  FillClipped(bitmap, x, y, x + TextExtent(face, text), y + face.CellHeight(), brush);
  return PaintGlyphs(bitmap, face, x, y, text, font);
}
