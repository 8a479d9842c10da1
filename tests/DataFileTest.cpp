// The data file's reading, rule by rule: how the file is cut into input lines, which
// characters of a line make a value, how a number converts, and what fails the reading.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "input/InputLineReader.h"

namespace {

// --- Input lines ---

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

class DataFileLines : public testing::TestWithParam<LinesCase> {};

TEST_P(DataFileLines, AreCutAsTextModeFgetsOf79Characters) { EXPECT_EQ(InputLines(GetParam().content), GetParam().lines); }

const std::string a77(77, 'a');
const std::string a78(78, 'a');
const std::string b78(78, 'b');
const std::string spaces76(76, ' ');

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

}  // namespace
