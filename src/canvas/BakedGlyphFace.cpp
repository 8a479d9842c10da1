/*
 * Serves glyphs from a table compiled into the program: a lookup scans the table for the code
 * point, falls back to the missing sign, and turns the '#' and '.' ink into full or no coverage;
 * the base face keeps each result, so the scan runs once per code point.
 */
#include "canvas/BakedGlyphFace.h"

#include <algorithm>

TBakedGlyphFace::TBakedGlyphFace(const TBakedFace& face) : face_(face) { SetMetrics(face.Ascent, face.Descent); }

TGlyph TBakedGlyphFace::Rasterise(char32_t code) {
  const TBakedGlyph* const end = face_.Glyphs + face_.GlyphCount;
  const TBakedGlyph* baked =
      std::find_if(face_.Glyphs, end, [code](const TBakedGlyph& glyph) { return glyph.Code == code; });
  // A code point absent from the table gets the face's missing-glyph sign.
  if (baked == end) baked = &face_.Missing;

  TGlyph glyph;
  glyph.Advance = baked->Advance;
  glyph.Left = baked->Left;
  glyph.Top = baked->Top;
  glyph.Width = baked->Width;
  glyph.Rows = baked->Rows;
  glyph.Ink.resize(static_cast<std::size_t>(baked->Width) * baked->Rows);
  std::transform(baked->Ink, baked->Ink + glyph.Ink.size(), glyph.Ink.begin(),
                 [](char c) { return c == '#' ? 255 : 0; });
  return glyph;
}

TGlyphFace& DefaultGlyphFace() {
  static TBakedGlyphFace face(BakedDefaultFace);
  return face;
}
