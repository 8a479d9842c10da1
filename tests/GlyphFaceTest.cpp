#include <gtest/gtest.h>

#include <string>

#include "canvas/GlyphFace.h"
#include "canvas/Utf8.h"
#include "canvas/freetype/FreeTypeGlyphFace.h"

namespace {

TEST(GlyphFace, DefaultIsTheThirteenPixelStrikeOfMsSansSerif) {
  TGlyphFace& face = DefaultGlyphFace();
  EXPECT_EQ(face.Ascent(), 11);
  EXPECT_EQ(face.Descent(), 2);
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_EQ(face.Glyph(digit).Advance, 6) << char(digit);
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

std::u32string Decoded(const std::string& text) {
  std::u32string codes;
  for (std::size_t position = 0; position < text.size();) codes += NextCodePoint(text, position);
  return codes;
}

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
  EXPECT_EQ(Decoded("5 Ж€😀"), U"5 Ж€😀");
  EXPECT_EQ(Decoded("\xC0\xAF"), U"\uFFFD\uFFFD");          // overlong
  EXPECT_EQ(Decoded("\xE2\x82"), U"\uFFFD\uFFFD");          // cut short
  EXPECT_EQ(Decoded("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
  EXPECT_EQ(Decoded("\xD0" "1"), U"\uFFFD" "1");
}

}  // namespace
