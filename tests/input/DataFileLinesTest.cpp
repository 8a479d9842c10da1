// How the data file is cut into input lines: each runs up to its line feed but never past
// 78 characters, every carriage return is dropped, and a Ctrl-Z ends the content.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "DataFileContent.h"
#include "TestFiles.h"
#include "input/InputLineReader.h"

namespace {

std::vector<std::string> InputLines(const std::string& content) {
  const ScratchFolder folder;
  std::FILE* file = std::fopen(folder.Write("data.txt", content).c_str(), "rb");
  InputLineReader reader(file);
  std::vector<std::string> lines;
  char line[MaxInputLine];
  while (const int length = reader.ReadLine(line)) lines.emplace_back(line, length);
  std::fclose(file);
  return lines;
}

struct LinesCase {
  const char* name;
  std::string content;
  std::vector<std::string> lines;
};
void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }

class DataFileLines : public testing::TestWithParam<LinesCase> {};

TEST_P(DataFileLines, AreCutAsTextModeFgetsOf79Characters) {
  EXPECT_EQ(InputLines(GetParam().content), GetParam().lines);
}

const std::string a77(77, 'a');
const std::string a78(78, 'a');
const std::string b78(78, 'b');
const std::string spaces76(76, ' ');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileLines,
    testing::Values(
        LinesCase{"EmptyFile", "", {}},
        LinesCase{"LineFeedsAlone", "\n\n", {"\n", "\n"}},
        LinesCase{"EachUpToItsLineFeed", "3 5\n6 2\n", {"3 5\n", "6 2\n"}},
        LinesCase{"LastLineWithoutLineFeed", "3 5\n6 2", {"3 5\n", "6 2"}},
        LinesCase{"SeventySevenAndLineFeedIsOneLine", a77 + "\n", {a77 + "\n"}},
        LinesCase{"SeventyEightThenTheLineFeedAlone", a78 + "\n", {a78, "\n"}},
        LinesCase{"SeventyNineCutAfterSeventyEight", a78 + "a\n", {a78, "a\n"}},
        LinesCase{"LongLineInPiecesOfSeventyEight", a78 + b78 + "\n", {a78, b78, "\n"}},
        LinesCase{"SeventyEightAtTheFilesEnd", a78, {a78}},
        LinesCase{"CarriageReturnsDroppedWhereverTheyStand", "3\r 5\r\n\r6\r\r2\r", {"3 5\n", "62"}},
        LinesCase{"CarriageReturnsAlone", "\r\r\r", {}},
        LinesCase{"CarriageReturnEndsNoLine", "1 2\r3 4\r", {"1 23 4"}},
        LinesCase{"CarriageReturnsCountNoCharacter", spaces76 + "\r\r\r12\n", {spaces76 + "12", "\n"}},
        LinesCase{"CarriageReturnAtTheCut", a77 + "\rbc\n", {a77 + "b", "c\n"}},
        LinesCase{"CtrlZEndsTheContent", "3 5\n6\x1a 2\n7 7\n", {"3 5\n", "6"}},
        LinesCase{"CtrlZFirst", "\x1a" "3 5\n", {}},
        LinesCase{"CarriageReturnThenCtrlZ", "3\r\x1a\n", {"3"}},
        LinesCase{"NulIsACharacterLikeAnyOther", std::string("4\0 5\n", 5), {std::string("4\0 5\n", 5)}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });
// clang-format on

// The file is read in large blocks; a line, a run of carriage returns or a Ctrl-Z across
// the end of one is cut as anywhere else.
TEST(DataFileLinesAcrossReads, AreCutAsWithinOne) {
  constexpr std::size_t BlockSize = 1 << 16;
  const std::string shortLine = a77 + "\n";
  std::string before;
  while (before.size() + shortLine.size() <= BlockSize - 16) before += shortLine;
  const std::vector<std::string> shortLines(before.size() / shortLine.size(), shortLine);

  std::string content = before + std::string(BlockSize - 1 - before.size(), 'x') + "\r\ryz\n" +
                        "12\x1a"
                        "3\n";
  std::vector<std::string> expected = shortLines;
  expected.push_back(std::string(BlockSize - 1 - before.size(), 'x') + "yz\n");
  expected.push_back("12");
  EXPECT_EQ(InputLines(content), expected);

  EXPECT_EQ(InputLines(std::string(3 * BlockSize, '\r') + "5\n"), (std::vector<std::string>{"5\n"}));
}

// What the cutting makes of the values of a whole file.
class DataFileLineValues : public testing::TestWithParam<StoredCase> {};

TEST_P(DataFileLineValues, AreThoseOfEachInputLine) { ExpectStored(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileLineValues,
    testing::Values(
        StoredCase{"SeventyEightThenAnotherLine", spaces76 + "12\n5\n", {12}, {5}},
        // The number is cut at the 78th character and its halves make two data lines.
        StoredCase{"NumberCutAtTheSeventyEighth", " " + spaces76 + "12\n", {1}, {2}},
        StoredCase{"CommentRunsPastTheCut", ";" + std::string(77, '-') + " 5\n", {5}, {0}},
        StoredCase{"CarriageReturnsDroppedAndCtrlZEnds", "3\r 4\r\n1\x1a 2\n7 7\n", {3, 4}, {1, 0}},
        // One long line: its first 78 characters are comment, and only the rest holds values.
        StoredCase{"CarriageReturnOnlyLineEnds",
                   "; Processing times of five parts, one value per part.\r; Machine 1:\r5 3 4 3 9\r"
                   "; Machine 2:\r2 6 4 7 3\r",
                   {2, 6, 4, 7, 3},
                   {0, 0, 0, 0, 0}},
        StoredCase{"EndsInTheMiddleOfANumber", "3 5\n6 21", {3, 5}, {6, 21}},
        StoredCase{"EndsOnALoneSign", "3 5\n6 -", {3, 5}, {6, 0}}),
    StoredCaseName);
// clang-format on

TEST(DataFileLineEnds, GiveTheSameTimesWhateverTheyAre) {
  // clang-format off
  const std::string lines[] = {"; processing times of five parts", "3 5 2 7 4", "; second machine",
                               "6 2 4 3 1   ; the last line"};
  // clang-format on
  for (const char* end : {"\n", "\r\n"}) {
    for (const bool finalEnd : {true, false}) {
      std::string content;
      for (const std::string& line : lines) content += line + end;
      if (!finalEnd) content.resize(content.size() - std::string(end).size());
      SCOPED_TRACE(testing::Message() << "line end " << (end[0] == '\r' ? "CR LF" : "LF") << ", final " << finalEnd);

      ASSERT_EQ(LoadContent(content), nullptr);
      EXPECT_EQ(StoredTimes(0), (Times{3, 5, 2, 7, 4}));
      EXPECT_EQ(StoredTimes(1), (Times{6, 2, 4, 3, 1}));
      for (int slot = 0; slot < PartCapacity; ++slot) EXPECT_EQ(Parts[slot].Stage, slot < 5 ? 0 : 4) << slot;
      for (const TMachine& line : Machines) {
        EXPECT_TRUE(line.Idle);
        EXPECT_EQ(line.First, nullptr);
        EXPECT_EQ(line.Last, nullptr);
      }
    }
  }
}

}  // namespace
