#include "platform/Painting.h"

#include <algorithm>
#include <cstring>

#include "platform/Bitmap.h"
#include "platform/GlyphFace.h"
#include "platform/Utf8.h"

namespace {

// Paints the glyph's inked pixels with its mask's top-left corner at (left, top), clipped to
// the bitmap once for the whole mask rather than pixel by pixel.
void PaintInk(TBitmap& bitmap, const TGlyph& glyph, int64_t left, int64_t top, TColor color) {
  const int64_t firstRow = std::max<int64_t>(0, -top);
  const int64_t endRow = std::min<int64_t>(glyph.Rows, bitmap.Height() - top);
  const int64_t firstColumn = std::max<int64_t>(0, -left);
  const int64_t endColumn = std::min<int64_t>(glyph.Width, bitmap.Width() - left);
  for (int64_t row = firstRow; row < endRow; ++row) {
    const uint8_t* ink = glyph.Ink.data() + row * glyph.Width;
    uint32_t* pixels = bitmap.ScanLine(static_cast<int>(top + row));
    // Without a branch per pixel: the ink pattern is too irregular to predict.
    for (int64_t column = firstColumn; column < endColumn; ++column) {
      const uint32_t mask = 0u - ink[column];
      uint32_t& pixel = pixels[left + column];
      pixel = (pixel & ~mask) | (color & mask);
    }
  }
}

// A text's row is a few dozen bytes: copied four pixels at a time in line, the last four
// ending at its end, rather than by a call to memcpy.
void CopyRow(uint32_t* target, const uint32_t* source, int64_t count) {
  constexpr int64_t Chunk = 4;
  if (count < Chunk) {
    for (int64_t i = 0; i < count; ++i) target[i] = source[i];
    return;
  }
  for (int64_t i = 0; i < count - Chunk; i += Chunk) std::memcpy(target + i, source + i, Chunk * sizeof *target);
  std::memcpy(target + count - Chunk, source + count - Chunk, Chunk * sizeof *target);
}

}  // namespace

void FillClipped(TBitmap& bitmap, int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color) {
  const int64_t width = bitmap.Width();
  const int64_t height = bitmap.Height();
  left = std::clamp<int64_t>(left, 0, width);
  right = std::clamp<int64_t>(right, 0, width);
  top = std::clamp<int64_t>(top, 0, height);
  bottom = std::clamp<int64_t>(bottom, 0, height);
  if (left >= right || top >= bottom) return;
  uint32_t* row = bitmap.ScanLine(static_cast<int>(top)) + left;
  const int64_t count = right - left;
  if (count == 1) {  // an upright line: one pixel a row, without a fill's set-up for each
    for (int64_t y = top; y < bottom; ++y, row += width) *row = color;
    return;
  }
  for (int64_t y = top; y < bottom; ++y, row += width) std::fill(row, row + count, color);
}

void CopyClipped(TBitmap& bitmap, int64_t left, int64_t top, const uint32_t* pixels, int width, int height) {
  const int64_t firstRow = std::max<int64_t>(0, -top);
  const int64_t endRow = std::min<int64_t>(height, bitmap.Height() - top);
  const int64_t firstColumn = std::max<int64_t>(0, -left);
  const int64_t endColumn = std::min<int64_t>(width, bitmap.Width() - left);
  if (firstColumn >= endColumn) return;
  for (int64_t row = firstRow; row < endRow; ++row) {
    CopyRow(bitmap.ScanLine(static_cast<int>(top + row)) + left + firstColumn, pixels + row * width + firstColumn,
            endColumn - firstColumn);
  }
}

int64_t TextExtent(TGlyphFace& face, const std::string& text) {
  int64_t width = 0;
  for (std::size_t position = 0; position < text.size();) width += face.Glyph(NextCodePoint(text, position)).Advance;
  return width;
}

int64_t PaintText(TBitmap& bitmap, TGlyphFace& face, int64_t x, int64_t y, const std::string& text, TColor brush,
                  TColor font) {
  const int64_t extent = TextExtent(face, text);
  FillClipped(bitmap, x, y, x + extent, y + face.CellHeight(), brush);
  const int64_t baseline = y + face.Ascent();
  int64_t pen = x;
  for (std::size_t position = 0; position < text.size();) {
    const TGlyph& glyph = face.Glyph(NextCodePoint(text, position));
    PaintInk(bitmap, glyph, pen + glyph.Left, baseline - glyph.Top, font);
    pen += glyph.Advance;
  }
  return extent;
}
