// The text of a table file: UTF-8 as it stands without its byte-order mark, anything else
// read as Windows-1251, and the lines it is cut into.

#include <gtest/gtest.h>

#include <string>

#include "jobtable/TableLines.h"
#include "jobtable/TableText.h"

namespace {

TEST(TableText, KeepsUtf8AndDropsItsByteOrderMark) {
  for (const std::string utf8 : {"", "Деталь;M1\n", "\xF0\x9F\x99\x82 \xEF\xBF\xBF \x7F", "a\xEF\xBB\xBF"}) {
    const TTableText text = TableTextAsUtf8(utf8);
    EXPECT_FALSE(text.FromWindows1251) << utf8;
    EXPECT_EQ(text.Utf8, utf8);
  }
  EXPECT_EQ(TableTextAsUtf8("\xEF\xBB\xBFJob").Utf8, "Job");
  EXPECT_EQ(TableTextAsUtf8("\xEF\xBB\xBF\xEF\xBB\xBFJob").Utf8, "\xEF\xBB\xBFJob");
}

TEST(TableText, ReadsAnythingElseAsWindows1251) {
  struct TCase {
    std::string bytes;
    std::string utf8;
  };
  const TCase cases[] = {
      {"\xC0\xDF\xE0\xFF", "АЯая"},
      {"\xA8\xB8\xB9\xA0\xAB\xBB", "Ёё№\u00A0«»"},
      {"\x80\x8F\x96\x97\xA5\xB4\xBF", "ЂЏ–—Ґґї"},
      {"\x98", "\uFFFD"},
      // Forms that look like UTF-8 but are none: overlong, a surrogate, past U+10FFFF, cut short, a lone continuation.
      {"\xC0\x80", "А\u0402"},
      {"\xED\xA0\x80", "н\u00A0\u0402"},
      {"\xF4\x90\x80\x80", "ф\u0452\u0402\u0402"},
      {"5;\xD0", "5;Р"},
      {"\x80", "\u0402"},
      // A byte-order mark before it is dropped all the same.
      {"\xEF\xBB\xBF\xCF\xE8\xEB\xE0", "Пила"},
  };
  for (const TCase& c : cases) {
    const TTableText text = TableTextAsUtf8(c.bytes);
    EXPECT_TRUE(text.FromWindows1251) << c.utf8;
    EXPECT_EQ(text.Utf8, c.utf8);
  }
}

TEST(TableText, TellsWhereItsFirstByteNotUtf8Stands) {
  const TTableText text = TableTextAsUtf8("Job;M1\r\nЁ;1\rA;1\n;\xC0\xC1");
  ASSERT_TRUE(text.FromWindows1251);
  EXPECT_EQ(text.FirstForeignByte.Line, 4);
  EXPECT_EQ(text.FirstForeignByte.Column, 2);
}

TEST(TableLines, EndAtLineFeedsAndCarriageReturns) {
  TLineWalk lines("a\r\nb\rc\n\r\nd\n\ne");
  std::string_view line;
  std::vector<std::string> read;
  while (lines.Next(line)) read.emplace_back(line);
  EXPECT_EQ(read, (std::vector<std::string>{"a", "b", "c", "", "d", "", "e"}));
  EXPECT_EQ(lines.LineNumber(), 7);
  EXPECT_EQ(LineCount(""), 0);
  EXPECT_EQ(LineCount("a"), 1);
  EXPECT_EQ(LineCount("a\n"), 1);
  EXPECT_EQ(LineCount("\n\n"), 2);
  EXPECT_EQ(LineCount("\r\r\n"), 2);
}

}  // namespace
