// The data file's reading, rule by rule: how the file is cut into input lines, which
// characters of a line make a value, how a number converts, and what fails the reading.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "input/InputLineReader.h"
#include "input/InputLineScan.h"
#include "input/NumberConversion.h"

namespace {

// --- Input lines ---

std::vector<std::string> InputLines(const std::string& content) {
  // The folder outlives the reading, since it ends only when the function returns, after fclose.
  const ScratchFolder folder;
  // "rb" hands carriage returns and Ctrl-Z to the reader untouched, so the cases test the reader's
  // own handling of them.
  std::FILE* file = std::fopen(folder.Write("data.txt", content).c_str(), "rb");
  InputLineReader reader(file);
  std::vector<std::string> lines;
  // Each line is copied with its length, so a NUL inside a line is kept.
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

// These lengths sit around the cut after 78 characters. 77 characters and a line feed fit in one
// line, but 78 fill a line and leave the line feed on its own.
const std::string a77(77, 'a');
const std::string a78(78, 'a');
const std::string b78(78, 'b');
// 76 spaces and "12" make 78 characters, a full line once the carriage returns, which count for
// nothing, are dropped.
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

// --- Characters: where a line's values stand ---

constexpr int MostValuesScanned = 10;

// Only the first `found` entries are set; the rest of the array is never read.
std::vector<int32_t> ScannedValues(const std::string& line) {
  int32_t values[MostValuesScanned];
  const int found = ScanInputLine(line.data(), static_cast<int>(line.size()), values, MostValuesScanned);
  return std::vector<int32_t>(values, values + found);
}

struct CharactersCase {
  const char* name;
  std::string line;
  std::vector<int32_t> values;
};

class DataFileCharacters : public testing::TestWithParam<CharactersCase> {};

TEST_P(DataFileCharacters, GiveAValueAfterEverySpaceThatStandsBeforeANumber) {
  EXPECT_EQ(ScannedValues(GetParam().line), GetParam().values);
}

// A value starts at the line's start or after a space, and ';' or NUL ends the line. A tab after a
// space is passed over by the conversion, so " \t 7" gives 7 twice: both spaces stand before the
// same number. The byte-order mark puts bytes before the first digit, so that number is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileCharacters,
    testing::Values(
        CharactersCase{"SpacesSeparate", "3 5  2   7\n", {3, 5, 2, 7}},
        CharactersCase{"ValueAtLineStart", "4", {4}},
        CharactersCase{"NumberAtTheEndOfAFullLine", spaces76 + "12", {12}},
        CharactersCase{"SpaceBeforeTheLineFeed", "5 \n", {5}},
        CharactersCase{"SemicolonEndsTheLine", "5 6; 7", {5, 6}},
        CharactersCase{"SemicolonAtStart", "; 5 6", {}},
        CharactersCase{"NulEndsTheLine", std::string("5\0 6", 4), {5}},
        CharactersCase{"CommaIsNoSeparator", "5,6", {5}},
        CharactersCase{"TabAloneIsNoSeparator", "5\t6", {5}},
        CharactersCase{"TabAfterASpaceIsPassedOverByTheConversion", "5 \t6", {5, 6}},
        CharactersCase{"SpaceTabSpaceGivesTheValueTwice", " \t 7", {7, 7}},
        CharactersCase{"TabAtLineStartStillConverts", "\t5", {5}},
        CharactersCase{"LetterHidesNumber", "x5", {}},
        CharactersCase{"WordBeforeNumber", "abc 5", {5}},
        CharactersCase{"CyrillicWordPassedOver", "\xC2\xF0\xE5\xEC\xFF 5", {5}},
        CharactersCase{"ByteOrderMarkHidesNumber", "\xEF\xBB\xBF" "5 6", {6}},
        CharactersCase{"DigitsThenLetters", "12abc", {12}},
        CharactersCase{"SignApartFromNumber", "- 3", {3}},
        CharactersCase{"LoneSigns", "- + x", {}},
        CharactersCase{"LabelWithNumber", "part 1: 4 5", {1, 4, 5}},
        CharactersCase{"StopsAtCapacity", "1 2 3 4 5 6 7 8 9 10 11 12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const testing::TestParamInfo<CharactersCase>& info) { return std::string(info.param.name); });

// --- Numbers: how the characters after a space convert ---

std::optional<int32_t> Converted(const std::string& text) {
  // `value` is left unset and read only when the conversion succeeds.
  int32_t value;
  if (!ConvertNumber(text.c_str(), &value)) return std::nullopt;
  return value;
}

struct NumberCase {
  const char* name;
  std::string text;
  std::optional<int32_t> value;  // none when the conversion fails
};

class DataFileNumbers : public testing::TestWithParam<NumberCase> {};

// Only the low 32 bits of the accumulated number are kept: 2147483648 wraps to Smallest,
// 4294967296 to 0 and 4294967297 to 1.
TEST_P(DataFileNumbers, ConvertAsTheirLow32Bits) { EXPECT_EQ(Converted(GetParam().text), GetParam().value); }

// Written as a subtraction because the literal 2147483648 does not fit in an int, so -2147483648
// would not be an int32_t constant.
constexpr int32_t Smallest = -2147483647 - 1;

// A minus sign applies after the low bits are taken: 18446744073709551615 gives -1 and with a
// minus gives 1. One digit more overflows, giving -1, or 0 with a minus.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileNumbers,
    testing::Values(
        NumberCase{"Plain", "42", 42},
        NumberCase{"MinusSign", "-3", -3},
        NumberCase{"PlusSign", "+3", 3},
        NumberCase{"MinusZero", "-0", 0},
        NumberCase{"LeadingWhiteSpace", " \t\n\v\f\r7", 7},
        NumberCase{"BackspaceIsNoWhiteSpace", "\b7", std::nullopt},
        NumberCase{"ShiftOutIsNoWhiteSpace", "\x0E" "7", std::nullopt},
        NumberCase{"NoCharacterFrom128IsWhiteSpace", "\xA0" "7", std::nullopt},
        NumberCase{"NothingLeft", "", std::nullopt},
        NumberCase{"OnlyWhiteSpace", " \t\n", std::nullopt},
        NumberCase{"SignThenSpace", "- 3", std::nullopt},
        NumberCase{"TwoSigns", "+-3", std::nullopt},
        NumberCase{"DecimalPointEndsNumber", "1.5", 1},
        NumberCase{"HexIsNotRead", "0x10", 0},
        NumberCase{"LeadingZeros", "007", 7},
        NumberCase{"ManyLeadingZerosDoNotOverflow", "000000000000000000000000000000042", 42},
        NumberCase{"LargestInt32", "2147483647", 2147483647},
        NumberCase{"SmallestInt32", "-2147483648", Smallest},
        NumberCase{"JustAboveInt32", "2147483648", Smallest},
        NumberCase{"TwoToThe32", "4294967296", 0},
        NumberCase{"TwoToThe32AndOne", "4294967297", 1},
        NumberCase{"ThirtyDigits", "123456789012345678901234567890", -1},
        NumberCase{"ThirtyDigitsWithMinus", "-123456789012345678901234567890", 0},
        NumberCase{"LargestAccumulator", "18446744073709551615", -1},
        NumberCase{"LargestAccumulatorWithMinus", "-18446744073709551615", 1},
        NumberCase{"AddingTheLastDigitOverflows", "18446744073709551616", -1},
        NumberCase{"AddingTheLastDigitOverflowsWithMinus", "-18446744073709551616", 0}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
