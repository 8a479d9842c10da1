#include "canvas/Bitmap.h"

#include <algorithm>

#include "canvas/Canvas.h"

TBitmap::TBitmap(int width, int height) : canvas_(std::make_unique<TCanvas>(*this)) { Resize(width, height); }

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) { Resize(width, height_); }

void TBitmap::SetHeight(int height) { Resize(width_, height); }

void TBitmap::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}
