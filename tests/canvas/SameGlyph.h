#pragma once
// Two glyphs compared field by field, so that a failure names what differs.

#include <gtest/gtest.h>

#include "canvas/GlyphFace.h"

inline void ExpectSameGlyph(const TGlyph& glyph, const TGlyph& expected) {
  EXPECT_EQ(glyph.Advance, expected.Advance);
  EXPECT_EQ(glyph.Left, expected.Left);
  EXPECT_EQ(glyph.Top, expected.Top);
  EXPECT_EQ(glyph.Width, expected.Width);
  EXPECT_EQ(glyph.Rows, expected.Rows);
  EXPECT_EQ(glyph.Ink, expected.Ink);
}
