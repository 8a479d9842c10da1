/*
 * Checks that placeholders are filled by their number, not their position, in a plain pattern and
 * in each language's release text.
 */
#include <gtest/gtest.h>

#include "export/Texts.h"

namespace {

TEST(Texts, PlaceholdersTakeTheirValuesInTheOrderEachLanguageNeeds) {
  EXPECT_EQ(FilledText("{2} before {1}, {2} again", {"one", "two"}), "two before one, two again");
  EXPECT_EQ(TextWith<TTextId::Release>(TLanguage::English, "2", "4", "4"), "machine 2; part 4 → 4");
  EXPECT_EQ(TextWith<TTextId::Release>(TLanguage::Russian, "2", "4", "4"), "станок 2; деталь 4 → 4");
}

}  // namespace
