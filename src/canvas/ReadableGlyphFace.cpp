/*
 * Builds four faces from the baked tables on the first call and hands one out by clamped scale, so
 * scale 0 gives the first face and 7 the fourth.
 */
#include "canvas/ReadableGlyphFace.h"

#include <algorithm>
#include <iterator>

#include "canvas/PackedGlyphFace.h"

TGlyphFace& ReadableGlyphFace(int scale) {
  static TPackedGlyphFace faces[] = {TPackedGlyphFace(BakedReadableFaces[0]), TPackedGlyphFace(BakedReadableFaces[1]),
                                     TPackedGlyphFace(BakedReadableFaces[2]), TPackedGlyphFace(BakedReadableFaces[3])};
  static_assert(std::size(faces) == MaxReadableFaceScale);
  return faces[std::clamp(scale, 1, MaxReadableFaceScale) - 1];
}
