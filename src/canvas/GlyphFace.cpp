/*
 * Keeps each rasterised glyph in a map, so Rasterise runs only on a code point's first request.
 */
#include "canvas/GlyphFace.h"

const TGlyph& TGlyphFace::Glyph(char32_t code) {
  const auto known = glyphs_.find(code);
  if (known != glyphs_.end()) return known->second;
  return glyphs_.emplace(code, Rasterise(code)).first->second;
}

void TGlyphFace::SetMetrics(int ascent, int descent) {
  ascent_ = ascent;
  descent_ = descent;
}
