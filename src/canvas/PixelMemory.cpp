#include "canvas/PixelMemory.h"

uint32_t* THeapPixelMemory::Room(std::size_t count) {
  if (count > pixels_.size()) pixels_.resize(count);
  return pixels_.data();
}
