#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/GlyphFace.h"
#include "canvas/gdi/GdiGlyphFace.h"

namespace {

// The system's "MS Sans Serif" at 8 points: a cell of 13 pixels, the form's text height.
TEST(GdiGlyphFace, DefaultIsMsSansSerifWithTheFormsTextHeight) {
  TGlyphFace& face = DefaultGlyphFace();
  EXPECT_EQ(face.CellHeight(), 13);
  EXPECT_GT(face.Ascent(), face.Descent());
  const int digitAdvance = face.Glyph(U'0').Advance;
  EXPECT_GE(digitAdvance, 5);
  EXPECT_LE(digitAdvance, 8);
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) EXPECT_EQ(face.Glyph(digit).Advance, digitAdvance) << char(digit);
  EXPECT_EQ(&face.Glyph(U'7'), &face.Glyph(U'7'));  // rasterised once
}

// Without anti-aliasing every pixel of a mask is wholly covered or not at all, each digit has ink of its own
// inside the text's cell, and the space has none.
TEST(GdiGlyphFace, GlyphsAreMonochromeMasksInsideTheCell) {
  TGdiGlyphFace face;
  for (char32_t code : {U'0', U'1', U'8', U'-', U'Ж'}) {
    const TGlyph& glyph = face.Glyph(code);
    ASSERT_EQ(glyph.Ink.size(), static_cast<std::size_t>(glyph.Width) * glyph.Rows);
    EXPECT_TRUE(std::all_of(glyph.Ink.begin(), glyph.Ink.end(), [](uint8_t ink) { return ink == 0 || ink == 255; }));
    EXPECT_GT(std::count(glyph.Ink.begin(), glyph.Ink.end(), 255), 0) << static_cast<int>(code);
    EXPECT_LE(glyph.Top, face.Ascent());
    EXPECT_GE(glyph.Top - glyph.Rows, -face.Descent());
  }
  EXPECT_NE(face.Glyph(U'0').Ink, face.Glyph(U'8').Ink);
  const TGlyph& space = face.Glyph(U' ');
  EXPECT_GT(space.Advance, 0);
  EXPECT_EQ(std::count(space.Ink.begin(), space.Ink.end(), 255), 0);
}

}  // namespace
