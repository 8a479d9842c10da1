/*
 * Decodes UTF-8 strings with NextCodePoint and expects well-formed text unchanged, with each byte
 * of an ill-formed sequence replaced by U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/Utf8.h"

namespace {

// Each call must move `position` past what it read, or this loop never ends.
std::u32string Decoded(const std::string& text) {
  std::u32string codes;
  for (std::size_t position = 0; position < text.size();) codes += NextCodePoint(text, position);
  return codes;
}

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
  EXPECT_EQ(Decoded("5 Ж€😀"), U"5 Ж€😀");
  EXPECT_EQ(Decoded("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(Decoded("\xE2\x82"), U"\uFFFD\uFFFD");            // cut short
  EXPECT_EQ(Decoded("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
  EXPECT_EQ(Decoded("\xD0\x31"), U"\uFFFD1");                 // a lead byte before a digit
}

}  // namespace
