/*
 * Sizes the bitmap's pixel memory: every size change goes through Resize, which clamps negatives
 * to 0 and allocates only when the picture outgrows the memory it already holds.
 */
#include "canvas/Bitmap.h"

#include <algorithm>

#include "canvas/Canvas.h"

TBitmap::TBitmap(int width, int height) : canvas_(std::make_unique<TCanvas>(*this)) { Resize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) { Resize(width, height_); }

void TBitmap::SetHeight(int height) { Resize(width_, height); }

std::unique_ptr<uint32_t[]> TBitmap::NewPixels(std::size_t count) { return std::make_unique<uint32_t[]>(count); }

void TBitmap::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Shrinking keeps the larger memory: 100×100 then 50×50 reuses the 10000-pixel block.
  if (count > capacity_) {
    pixels_ = NewPixels(count);  // had before the old memory goes, so a failure leaves it
    capacity_ = count;
  }
  width_ = width;
  height_ = height;
}
