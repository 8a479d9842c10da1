/*
 * Clamps the picture to the client area, then gives the right strip at full height and the bottom
 * strip only as wide as the shown picture.
 */
#include "platform/UncoveredStrips.h"

#include <algorithm>

std::array<TRect, 2> UncoveredStrips(int clientWidth, int clientHeight, int pictureWidth, int pictureHeight) {
  const int shownWidth = std::clamp(pictureWidth, 0, clientWidth);
  const int shownHeight = std::clamp(pictureHeight, 0, clientHeight);
  return {TRect{shownWidth, 0, clientWidth, clientHeight}, TRect{0, shownHeight, shownWidth, clientHeight}};
}
