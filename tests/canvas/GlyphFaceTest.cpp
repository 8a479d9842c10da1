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
  EXPECT_EQ(&face.Glyph(U'7'), &face.Glyph(U'7'));  // rasterised once
}

void ExpectSameGlyph(const TGlyph& baked, const TGlyph& rasterised, char32_t code) {
  SCOPED_TRACE(testing::Message() << "code point " << static_cast<unsigned long>(code));
  EXPECT_EQ(baked.Advance, rasterised.Advance);
  EXPECT_EQ(baked.Left, rasterised.Left);
  EXPECT_EQ(baked.Top, rasterised.Top);
  EXPECT_EQ(baked.Width, rasterised.Width);
  EXPECT_EQ(baked.Rows, rasterised.Rows);
  EXPECT_EQ(baked.Ink, rasterised.Ink);
}

// The program draws from the table made as it was built: it holds what FreeType makes of the
// same face, and every other character draws as that face's missing-glyph sign.
TEST(GlyphFace, DefaultHoldsWhatFreeTypeRasterisesFromTheFace) {
  TGlyphFace& baked = DefaultGlyphFace();
  TFreeTypeGlyphFace rasterised(MsSansSerifPath);
  EXPECT_EQ(baked.Ascent(), rasterised.Ascent());
  EXPECT_EQ(baked.Descent(), rasterised.Descent());
  for (char32_t code = U' '; code <= U'~'; ++code) ExpectSameGlyph(baked.Glyph(code), rasterised.Glyph(code), code);
  const TGlyph& missing = rasterised.Glyph(0xFFFF);
  for (char32_t code : {char32_t{0}, char32_t{0x7F}, char32_t{U'Ж'}, char32_t{0x1F600}}) {
    ExpectSameGlyph(baked.Glyph(code), missing, code);
  }
}

TEST(GlyphFace, WithoutTheFileFallsBackToSansSerifWithoutAntiAliasing) {
  TFreeTypeGlyphFace face("/nonexistent/ms_sans_serif.ttf");
  EXPECT_GE(face.CellHeight(), 11);
  EXPECT_LE(face.CellHeight(), 16);
  const TGlyph& zero = face.Glyph(U'0');
  EXPECT_GT(zero.Advance, 3);
  ASSERT_FALSE(zero.Ink.empty());
  for (uint8_t ink : zero.Ink) EXPECT_TRUE(ink == 0 || ink == 255) << int{ink};
}

}  // namespace
