#include "FuzzInput.h"

#include <algorithm>

namespace {

constexpr int UnsizedWidth = 120;
constexpr int UnsizedHeight = 60;
constexpr int MaxDigits = 5;

// Reads a side of at most MaxDigits digits at `position` and moves past it; false when
// there is no digit or too many.
bool ReadSide(const uint8_t* data, std::size_t size, std::size_t& position, int& side) {
  const std::size_t start = position;
  side = 0;
  while (position < size && data[position] >= '0' && data[position] <= '9' && position - start < MaxDigits) {
    side = side * 10 + (data[position++] - '0');
  }
  side = std::min(side, MaxFuzzSide);
  return position > start && (position == size || data[position] < '0' || data[position] > '9');
}

}  // namespace

FuzzInput SplitFuzzInput(const uint8_t* data, std::size_t size) {
  std::size_t position = 0;
  int width = 0;
  int height = 0;
  const bool sized = ReadSide(data, size, position, width) && position < size && data[position++] == 'x' &&
                     ReadSide(data, size, position, height) && position < size && data[position++] == '\n';
  if (!sized) return {UnsizedWidth, UnsizedHeight, data, size};
  if (width * height > MaxFuzzArea) height = MaxFuzzArea / width;
  return {width, height, data + position, size - position};
}
