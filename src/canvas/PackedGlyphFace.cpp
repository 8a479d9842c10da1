/*
 * Serves a face's glyphs from its compiled table. Packed finds a glyph's entry by a binary search
 * on its code point, and Rasterise copies that entry's metrics and unpacks its coverage from the
 * face's shared bytes at the entry's offset.
 */
#include "canvas/PackedGlyphFace.h"

#include <algorithm>

#include "canvas/PackedCoverage.h"

TPackedGlyphFace::TPackedGlyphFace(const TPackedFace& face) : face_(face) { SetMetrics(face.Ascent, face.Descent); }

const TPackedGlyph& TPackedGlyphFace::Packed(char32_t code) const {
  const TPackedGlyph* const end = face_.Glyphs + face_.GlyphCount;
  const TPackedGlyph* const found = std::lower_bound(
      face_.Glyphs, end, code, [](const TPackedGlyph& glyph, char32_t wanted) { return glyph.Code < wanted; });
  // The table is sorted by code point, so lower_bound stops at the code or where it would be; a
  // miss looks up '?' instead, which the table holds.
  return found != end && found->Code == code ? *found : Packed(U'?');
}

TGlyph TPackedGlyphFace::Rasterise(char32_t code) {
  const TPackedGlyph& packed = Packed(code);
  TGlyph glyph;
  glyph.Advance = packed.Advance;
  glyph.Left = packed.Left;
  glyph.Top = packed.Top;
  glyph.Width = packed.Width;
  glyph.Rows = packed.Rows;
  glyph.Ink = UnpackedCoverage(face_.Coverage + packed.Coverage, packed.Width, packed.Rows);
  return glyph;
}
