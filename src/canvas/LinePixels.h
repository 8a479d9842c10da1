#pragma once
// Which pixels a line paints, for the canvas that paints them and for writers that draw the
// same picture in another form: one pixel per step along the longer axis, the end point's
// step not taken.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// round(share × total / steps), halves away from zero, for |share| ≤ |steps|, without overflow.
inline int64_t RoundedLineShare(int64_t total, int64_t share, int64_t steps) {
  const __int128 twice = static_cast<__int128>(2) * total * share;
  return static_cast<int64_t>((twice + (total < 0 ? -steps : steps)) / (static_cast<__int128>(2) * steps));
}

// Hands the pixels that the line from (fromX, fromY) to (toX, toY) paints on a picture of
// `width` × `height` to `paint(left, top, right, bottom)` as rectangles, right and bottom
// excluded, that may still reach beyond the picture: one for a level or upright line, the
// only kinds the chart draws, and one per pixel otherwise. Along the longer axis only the
// steps that land on the picture are walked, so far-out ends cost nothing.
template <class Paint>
void ForEachLinePixels(int64_t fromX, int64_t fromY, int64_t toX, int64_t toY, int64_t width, int64_t height,
                       Paint paint) {
  const int64_t from[2] = {fromX, fromY};
  const int64_t delta[2] = {toX - fromX, toY - fromY};
  const int64_t size[2] = {width, height};
  const int major = std::llabs(delta[0]) >= std::llabs(delta[1]) ? 0 : 1;
  const int minor = 1 - major;
  const int64_t steps = std::llabs(delta[major]);
  const int64_t direction = delta[major] < 0 ? -1 : 1;
  if (delta[minor] == 0) {
    const int64_t low = direction > 0 ? from[major] : from[major] - steps + 1;
    if (major == 0) {
      paint(low, from[1], low + steps, from[1] + 1);
    } else {
      paint(from[0], low, from[0] + 1, low + steps);
    }
    return;
  }
  const int64_t first = std::max<int64_t>(0, direction > 0 ? -from[major] : from[major] - (size[major] - 1));
  const int64_t last = std::min<int64_t>(steps - 1, direction > 0 ? size[major] - 1 - from[major] : from[major]);
  for (int64_t step = first; step <= last; ++step) {
    int64_t point[2];
    point[major] = from[major] + direction * step;
    point[minor] = from[minor] + RoundedLineShare(delta[minor], step, steps);
    paint(point[0], point[1], point[0] + 1, point[1] + 1);
  }
}
