#pragma once
// Colours as the bitmap stores them: 0x00RRGGBB.

#include <cstdint>
#include <initializer_list>

using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clFuchsia = 0xFF00FF;

// `over` laid on `under` with `coverage` of it (0 none, 255 all), channel by channel and
// rounded: integer arithmetic, so that every system blends to the same pixels.
constexpr TColor BlendedColor(TColor under, TColor over, uint8_t coverage) {
  TColor blended = 0;
  for (const int shift : {16, 8, 0}) {
    const TColor below = (under >> shift) & 0xFF;
    const TColor above = (over >> shift) & 0xFF;
    blended |= (above * coverage + below * (255 - coverage) + 127) / 255 << shift;
  }
  return blended;
}
