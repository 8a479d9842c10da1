/*
 * Checks the glyph faces the program draws from against FreeType's rasterisation of the same
 * fonts. The default face is compared with MS Sans Serif's strike, and the readable face at every
 * scale with DejaVu Sans, by metrics and by each glyph's fields. The last tests cover
 * TFreeTypeGlyphFace itself when a font file is missing or has no scalable outlines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "SameGlyph.h"
#include "canvas/GlyphFace.h"
#include "canvas/ReadableGlyphFace.h"
#include "canvas/freetype/FreeTypeGlyphFace.h"

namespace {

// Pins the default face: ascent 11, descent 2, and an advance of 6 for each of the ten digits.
TEST(GlyphFace, DefaultIsTheThirteenPixelStrikeOfMsSansSerif) {
  TGlyphFace& face = DefaultGlyphFace();
  EXPECT_EQ(face.Ascent(), 11);
  EXPECT_EQ(face.Descent(), 2);
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_EQ(face.Glyph(digit).Advance, 6) << char(digit);
  EXPECT_EQ(&face.Glyph(U'7'), &face.Glyph(U'7'));  // rasterised once
}

void ExpectSameGlyph(const TGlyph& baked, const TGlyph& rasterised, char32_t code) {
  SCOPED_TRACE(testing::Message() << "code point " << static_cast<unsigned long>(code));
  ExpectSameGlyph(baked, rasterised);
}

// The program draws from the table made as it was built: it holds what FreeType makes of the
// same face, and every other character draws as that face's missing-glyph sign.
TEST(GlyphFace, DefaultHoldsWhatFreeTypeRasterisesFromTheFace) {
  TGlyphFace& baked = DefaultGlyphFace();
  TFreeTypeGlyphFace rasterised(MsSansSerifPath);
  EXPECT_EQ(baked.Ascent(), rasterised.Ascent());
  EXPECT_EQ(baked.Descent(), rasterised.Descent());
  for (char32_t code = U' '; code <= U'~'; ++code) ExpectSameGlyph(baked.Glyph(code), rasterised.Glyph(code), code);
  // 0xFFFF is taken as a code point the face lacks, so FreeType's glyph for it is the
  // missing-glyph sign that the baked table must repeat.
  const TGlyph& missing = rasterised.Glyph(0xFFFF);
  for (char32_t code : {char32_t{0}, char32_t{0x7F}, char32_t{U'Ж'}, char32_t{0x1F600}}) {
    ExpectSameGlyph(baked.Glyph(code), missing, code);
  }
}

// The readable face's table holds what FreeType makes of DejaVu Sans at each scale, every
// pixel's coverage within half of one of its 16 levels.
TEST(GlyphFace, ReadableHoldsWhatFreeTypeRasterisesFromDejaVuSans) {
  // These are the inclusive ranges the readable table must hold: printable ASCII, the Latin-1
  // supplement, basic Cyrillic, the en and em dashes, the ellipsis and the minus sign.
  const std::pair<char32_t, char32_t> baked[] = {{U' ', U'~'},     {0xA0, 0xFF},     {0x400, 0x45F},
                                                 {0x2013, 0x2014}, {0x2026, 0x2026}, {0x2212, 0x2212}};
  for (int scale = 1; scale <= MaxReadableFaceScale; ++scale) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    TGlyphFace& readable = ReadableGlyphFace(scale);
    TFreeTypeGlyphFace rasterised(DejaVuSansPath, ReadableFaceEm * scale);
    EXPECT_EQ(readable.Ascent(), rasterised.Ascent());
    EXPECT_EQ(readable.Descent(), rasterised.Descent());
    for (const auto& [first, last] : baked) {
      for (char32_t code = first; code <= last; ++code) {
        SCOPED_TRACE(testing::Message() << "code point " << static_cast<unsigned long>(code));
        const TGlyph& glyph = readable.Glyph(code);
        const TGlyph& expected = rasterised.Glyph(code);
        ASSERT_EQ(glyph.Advance, expected.Advance);
        ASSERT_EQ(glyph.Left, expected.Left);
        ASSERT_EQ(glyph.Top, expected.Top);
        ASSERT_EQ(glyph.Width, expected.Width);
        ASSERT_EQ(glyph.Rows, expected.Rows);
        ASSERT_EQ(glyph.Ink.size(), expected.Ink.size());
        // The 16 levels lie 17 apart, so a pixel rounded to its nearest level is off by at most 8.
        // The uint8_t values are promoted to int before subtracting, so the difference can go
        // negative instead of wrapping.
        for (std::size_t i = 0; i < glyph.Ink.size(); ++i) ASSERT_LE(std::abs(glyph.Ink[i] - expected.Ink[i]), 8) << i;
      }
    }
  }
}

// A missing file does not throw: the face falls back to a sans-serif with a cell of 11 to 16
// pixels and ink of only 0 or 255.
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

TEST(GlyphFace, AScalableFaceThatDoesNotLoadThrows) {
  EXPECT_THROW(TFreeTypeGlyphFace("/nonexistent/DejaVuSans.ttf", 12), std::runtime_error);
  EXPECT_THROW(TFreeTypeGlyphFace(MsSansSerifPath, 12), std::runtime_error);  // a bitmap face
}
