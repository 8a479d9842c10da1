/*
 * The picture is created at the image's size on the first call; later size changes do not resize
 * it.
 */
#include "platform/Image.h"

TCanvas* TImage::Canvas() {
  if (!picture_) picture_ = std::make_unique<TBitmap>(Width, Height);
  return picture_->Canvas();
}
