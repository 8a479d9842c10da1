#include "canvas/ScaledPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Fills `shown`, at the size it has, with `picture` in blocks of `factor` × `factor` pixels
// from the top-left corner; the columns and rows that no whole block covers, at the right
// and bottom edges, in `edge`.
void FillWithBlocks(const TBitmap& picture, int factor, TColor edge, TBitmap& shown) {
  const int width = shown.Width();
  const int blockColumns = std::min(picture.Width(), width / factor);
  const int blockRows = std::min(picture.Height(), shown.Height() / factor);
  for (int y = 0; y < shown.Height(); ++y) {
    uint32_t* row = shown.ScanLine(y);
    if (y >= blockRows * factor) {
      std::fill(row, row + width, edge);
    } else if (y % factor != 0) {
      const uint32_t* above = shown.ScanLine(y - 1);
      std::copy(above, above + width, row);
    } else {
      const uint32_t* source = picture.Pixels() + static_cast<std::size_t>(y / factor) * picture.Width();
      uint32_t* pixel = row;
      for (int x = 0; x < blockColumns; ++x) pixel = std::fill_n(pixel, factor, source[x]);
      std::fill(pixel, row + width, edge);
    }
  }
}

}  // namespace

int WholePictureScale(double scale) {
  return std::max(1, static_cast<int>(std::lround(std::min(scale, double{MaxPictureScale}))));
}

const TBitmap& TScaledPicture::Shown(const TBitmap& picture, int scale, int width, int height, TColor edge) {
  if (scale == 1) return picture;
  blocks_.SetWidth(width);
  blocks_.SetHeight(height);
  FillWithBlocks(picture, scale, edge, blocks_);
  return blocks_;
}
