#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SameGlyph.h"
#include "canvas/GlyphFace.h"
#include "canvas/ReadableGlyphFace.h"

namespace {

bool HasInk(const TGlyph& glyph) {
  return std::any_of(glyph.Ink.begin(), glyph.Ink.end(), [](uint8_t ink) { return ink != 0; });
}

class ReadableFace : public testing::TestWithParam<int> {
 protected:
  int Scale() const { return GetParam(); }
  TGlyphFace& Face() const { return ReadableGlyphFace(Scale()); }
};

// A line's em is 12 pixels a scale, and DejaVu's ascent and descent lie about 1.2 ems apart.
TEST_P(ReadableFace, ItsCellGrowsWithTheScaleAndTheDigitsShareOneAdvance) {
  const int em = ReadableFaceEm * Scale();
  EXPECT_GE(Face().CellHeight(), em * 6 / 5);
  EXPECT_LE(Face().CellHeight(), em * 5 / 4);
  if (Scale() > 1) {
    EXPECT_GT(Face().CellHeight(), ReadableGlyphFace(Scale() - 1).CellHeight());
  }
  const int digitAdvance = Face().Glyph(U'0').Advance;
  EXPECT_GE(digitAdvance, em / 2);
  EXPECT_LE(digitAdvance, em * 2 / 3);
  for (char32_t digit = U'1'; digit <= U'9'; ++digit)
    EXPECT_EQ(Face().Glyph(digit).Advance, digitAdvance) << char(digit);
}

// Each end of every baked range has a glyph of its own; the code points just past them, and
// any other, draw exactly as "?".
TEST_P(ReadableFace, EveryBakedCharacterHasItsGlyphAndEveryOtherIsTheQuestionMark) {
  const TGlyph& question = Face().Glyph(U'?');
  ASSERT_TRUE(HasInk(question));
  for (char32_t code : {U'!', U'~', U'¡', U'ÿ', U'Ѐ', U'Ж', U'џ', U'–', U'—', U'…', U'−'}) {
    SCOPED_TRACE(testing::Message() << "code point " << static_cast<unsigned long>(code));
    const TGlyph& glyph = Face().Glyph(code);
    EXPECT_TRUE(HasInk(glyph));
    EXPECT_NE(glyph.Ink, question.Ink);
  }
  EXPECT_FALSE(HasInk(Face().Glyph(U' ')));
  EXPECT_GT(Face().Glyph(U' ').Advance, 0);
  for (char32_t code : {char32_t{0}, char32_t{0x7F}, char32_t{0x9F}, char32_t{0x460}, char32_t{0x2015},
                        char32_t{0x4E00}, char32_t{0x1F600}}) {
    SCOPED_TRACE(testing::Message() << "code point " << static_cast<unsigned long>(code));
    ExpectSameGlyph(Face().Glyph(code), question);
  }
}

// The coverage comes unpacked from the table: anti-aliased, with stems wholly covered and
// edges partly, each pixel one of 16 levels.
TEST_P(ReadableFace, GlyphsAreAntiAliasedInSixteenLevels) {
  const TGlyph& m = Face().Glyph(U'M');
  ASSERT_EQ(m.Ink.size(), static_cast<std::size_t>(m.Width) * m.Rows);
  EXPECT_GT(std::count(m.Ink.begin(), m.Ink.end(), 255), 0);
  EXPECT_TRUE(std::any_of(m.Ink.begin(), m.Ink.end(), [](uint8_t ink) { return ink != 0 && ink != 255; }));
  EXPECT_TRUE(std::all_of(m.Ink.begin(), m.Ink.end(), [](uint8_t ink) { return ink % 17 == 0; }));
  EXPECT_EQ(&Face().Glyph(U'M'), &m);  // unpacked once
}

INSTANTIATE_TEST_SUITE_P(Scales, ReadableFace, testing::Range(1, MaxReadableFaceScale + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Scale" + std::to_string(info.param); });

TEST(ReadableFaceScales, AScaleOutsideTheBakedOnesGetsTheNearest) {
  EXPECT_EQ(&ReadableGlyphFace(0), &ReadableGlyphFace(1));
  EXPECT_EQ(&ReadableGlyphFace(-3), &ReadableGlyphFace(1));
  EXPECT_EQ(&ReadableGlyphFace(MaxReadableFaceScale + 1), &ReadableGlyphFace(MaxReadableFaceScale));
  EXPECT_NE(&ReadableGlyphFace(1), &ReadableGlyphFace(2));
}

}  // namespace
