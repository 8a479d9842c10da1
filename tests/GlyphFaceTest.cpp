/*
 * Checks the default glyph face's metrics and that it keeps each glyph once made. Also checks that
 * a face whose font file is missing still gives a cell height of 11 to 16 and glyphs whose ink is
 * only 0 or 1, that is, no anti-aliasing.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/GlyphFace.h"
#include "canvas/freetype/FreeTypeGlyphFace.h"

namespace {

TEST(GlyphFace, DefaultIsTheThirteenPixelStrikeOfMsSansSerif) {
  TGlyphFace& face = DefaultGlyphFace();
  EXPECT_EQ(face.Ascent(), 11);
  EXPECT_EQ(face.Descent(), 2);
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_EQ(face.Glyph(digit).Advance, 6) << char(digit);
  // Both calls return the same address, so the glyph is kept after its first request.
  EXPECT_EQ(&face.Glyph(U'7'), &face.Glyph(U'7'));  // rasterised once
}

TEST(GlyphFace, WithoutTheFileFallsBackToSansSerifWithoutAntiAliasing) {
  TFreeTypeGlyphFace face("/nonexistent/ms_sans_serif.ttf");
  EXPECT_GE(face.CellHeight(), 11);
  EXPECT_LE(face.CellHeight(), 16);
  const TGlyph& zero = face.Glyph(U'0');
  EXPECT_GT(zero.Advance, 3);
  ASSERT_FALSE(zero.Ink.empty());
  for (uint8_t ink : zero.Ink) EXPECT_LE(ink, 1);
}

}  // namespace
