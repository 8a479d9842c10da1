#include "platform/Image.h"

TCanvas* TImage::Canvas() {
  if (!picture_) picture_ = std::make_unique<TBitmap>(Width, Height, pixelMemory_);
  return picture_->Canvas();
}
