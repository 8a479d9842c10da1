// Where a line's values stand and how each converts: a value is a number right after a
// space, and only a line with a value counts as a data line.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "DataFileContent.h"
#include "input/InputLineScan.h"
#include "input/NumberConversion.h"

namespace {

// Capacity handed to ScanInputLine. The StopsAtCapacity row gives twelve numbers, and only the
// first ten come back.
constexpr int MostValuesScanned = 10;

// Passes the explicit length rather than relying on a terminator, so a NUL byte inside the line
// reaches the scan (see NulEndsTheLine). Only each number's value is kept; its range is dropped
// here.
std::vector<int32_t> ScannedValues(const std::string& line) {
  ConvertedNumber numbers[MostValuesScanned];
  const int found = ScanInputLine(line.data(), static_cast<int>(line.size()), numbers, MostValuesScanned);
  std::vector<int32_t> values;
  for (int i = 0; i < found; ++i) values.push_back(numbers[i].value);
  return values;
}

// One table row. The name serves as the test name and as its printed label, and the values are
// expected in scan order.
struct CharactersCase {
  const char* name;
  std::string line;
  std::vector<int32_t> values;
};
// Prints only the name, since a line may hold control or non-UTF-8 bytes that would garble the
// test output.
void PrintTo(const CharactersCase& c, std::ostream* out) { *out << c.name; }

class DataFileCharacters : public testing::TestWithParam<CharactersCase> {};

// Rows such as " \t 7" giving {7, 7} show a value is taken after every space. The conversion skips
// the following white space, so two spaces around a tab both land on the same 7.
TEST_P(DataFileCharacters, GiveAValueAfterEverySpaceThatStandsBeforeANumber) {
  EXPECT_EQ(ScannedValues(GetParam().line), GetParam().values);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileCharacters,
    testing::Values(
        CharactersCase{"SpacesSeparate", "3 5  2   7\n", {3, 5, 2, 7}},
        CharactersCase{"ValueAtLineStart", "4", {4}},
        CharactersCase{"NumberAtTheEndOfAFullLine", std::string(76, ' ') + "12", {12}},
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
// clang-format on

// What a conversion gives, in a form the table can write and the test can print.
struct Conversion {
  // The low 32 bits of the number as written, so a value outside int32 wraps around.
  int32_t value;
  // Tells whether the written number lay below, inside or above the int32 range. It is the only
  // thing that separates "2147483648" from "-2147483648", which share the value.
  NumberRange range;
  // Both fields must match, so a row fails if the wrapped value is right but the range is not.
  bool operator==(const Conversion& other) const { return value == other.value && range == other.range; }
};

// Gives gtest a readable form such as "5, written above 32 bits" in place of raw bytes.
void PrintTo(const Conversion& conversion, std::ostream* os) {
  const NumberRange range = conversion.range;
  *os << conversion.value << ", written "
      << (range == NumberRange::Below   ? "below"
          : range == NumberRange::Above ? "above"
                                        : "inside")
      << " 32 bits";
}

// Turns a false return from ConvertNumber into std::nullopt, so failing rows compare against
// nullopt. c_str() supplies the terminator the conversion reads up to.
std::optional<Conversion> Converted(const std::string& text) {
  ConvertedNumber number;
  if (!ConvertNumber(text.c_str(), &number)) return std::nullopt;
  return Conversion{number.value, number.range};
}

struct NumberCase {
  const char* name;
  std::string text;
  std::optional<Conversion> conversion;  // none when the conversion fails
};
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class DataFileNumbers : public testing::TestWithParam<NumberCase> {};

// The value is the written number taken modulo 2^32. For example, "4294967301" is 2^32 + 5, giving
// 5 above, and "-2147483649" gives 2147483647 below. From 2^64 onward, or for thirty digits, the
// table expects -1 above and 0 below.
TEST_P(DataFileNumbers, ConvertToTheirLow32BitsAndTellWhereTheyWereWritten) {
  EXPECT_EQ(Converted(GetParam().text), GetParam().conversion);
}

// Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so "-2147483648"
// would negate a wider type.
constexpr int32_t Smallest = -2147483647 - 1;
// Short aliases that keep each table row on one line.
constexpr NumberRange Below = NumberRange::Below;
constexpr NumberRange Inside = NumberRange::Inside;
constexpr NumberRange Above = NumberRange::Above;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileNumbers,
    testing::Values(
        NumberCase{"Plain", "42", Conversion{42, Inside}},
        NumberCase{"MinusSign", "-3", Conversion{-3, Inside}},
        NumberCase{"PlusSign", "+3", Conversion{3, Inside}},
        NumberCase{"MinusZero", "-0", Conversion{0, Inside}},
        NumberCase{"LeadingWhiteSpace", " \t\n\v\f\r7", Conversion{7, Inside}},
        NumberCase{"BackspaceIsNoWhiteSpace", "\b7", std::nullopt},
        NumberCase{"ShiftOutIsNoWhiteSpace", "\x0E" "7", std::nullopt},
        NumberCase{"NoCharacterFrom128IsWhiteSpace", "\xA0" "7", std::nullopt},
        NumberCase{"NothingLeft", "", std::nullopt},
        NumberCase{"OnlyWhiteSpace", " \t\n", std::nullopt},
        NumberCase{"SignThenSpace", "- 3", std::nullopt},
        NumberCase{"TwoSigns", "+-3", std::nullopt},
        NumberCase{"DecimalPointEndsNumber", "1.5", Conversion{1, Inside}},
        NumberCase{"HexIsNotRead", "0x10", Conversion{0, Inside}},
        NumberCase{"LeadingZeros", "007", Conversion{7, Inside}},
        NumberCase{"ManyLeadingZerosDoNotOverflow", "000000000000000000000000000000042", Conversion{42, Inside}},
        NumberCase{"LargestInt32", "2147483647", Conversion{2147483647, Inside}},
        NumberCase{"SmallestInt32", "-2147483648", Conversion{Smallest, Inside}},
        NumberCase{"JustAboveInt32", "2147483648", Conversion{Smallest, Above}},
        NumberCase{"JustBelowInt32", "-2147483649", Conversion{2147483647, Below}},
        NumberCase{"TwoToThe32", "4294967296", Conversion{0, Above}},
        NumberCase{"TwoToThe32AndFive", "4294967301", Conversion{5, Above}},
        NumberCase{"MinusTwoToThe32", "-4294967296", Conversion{0, Below}},
        NumberCase{"ThirtyDigits", "123456789012345678901234567890", Conversion{-1, Above}},
        NumberCase{"ThirtyDigitsWithMinus", "-123456789012345678901234567890", Conversion{0, Below}},
        NumberCase{"LargestAccumulator", "18446744073709551615", Conversion{-1, Above}},
        NumberCase{"LargestAccumulatorWithMinus", "-18446744073709551615", Conversion{1, Below}},
        NumberCase{"AddingTheLastDigitOverflows", "18446744073709551616", Conversion{-1, Above}},
        NumberCase{"AddingTheLastDigitOverflowsWithMinus", "-18446744073709551616", Conversion{0, Below}}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });
// clang-format on

// Which input lines are data lines, and where their values go.
class DataFileDataLines : public testing::TestWithParam<StoredCase> {};

// Each row gives a content and the times expected in the first two stored rows. In
// NulEndsAnInputLine, for example, "4\0 5" stores {4, 0} because the NUL ends the line. "\0 6" has
// no value and is skipped, and "\xff 7 \x80 8" fills the second row with {7, 8}.
TEST_P(DataFileDataLines, FillTheSlotsInTurn) { ExpectStored(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileDataLines,
    testing::Values(
        StoredCase{"EmptyFile", "", {}, {}},
        StoredCase{"CommentsAndBlankLines", "; only a comment\n\n   \n", {}, {}},
        StoredCase{"TextWithoutNumbers", "text without numbers\n", {}, {}},
        StoredCase{"FirstLineOnly", "4 9\n", {4, 9}, {0, 0}},
        StoredCase{"LinesOfDifferentLengthsLeaveZeros", "1 2 3 4 5\n6 7 8\n", {1, 2, 3, 4, 5}, {6, 7, 8, 0, 0}},
        StoredCase{"NineValuesFillSlotsZeroToEight", "1 2 3 4 5 6 7 8 9\n9 8 7 6 5 4 3 2 1\n",
                   {1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        StoredCase{"ThirdLineWithoutValuesIsSkipped", "1 2\n3 4\n; done\nno numbers here\n", {1, 2}, {3, 4}},
        StoredCase{"NulEndsAnInputLine", std::string("4\0 5\n\0 6\n\xff 7 \x80 8\n", 17), {4, 0}, {7, 8}}),
    StoredCaseName);
// clang-format on

TEST(DataFileJunk, BinaryWithoutDigitsHoldsNoValueAndTheLinesAfterItCount) {
  // A fixed seed makes the same megabyte of junk on every run, so a failure can be repeated.
  std::mt19937 random(5);
  std::string junk(1 << 20, '\0');
  for (char& c : junk) {
    c = static_cast<char>(random());
    // Zeroing every digit leaves the junk with no possible number, so any stored time must come
    // from the appended lines.
    if ((c >= '0' && c <= '9') || c == '\x1a') c = '\0';  // Ctrl-Z would end the file here
  }
  // A null return is what the test takes as success. The junk alone must store nothing in the
  // first row.
  ASSERT_EQ(LoadContent(junk), nullptr);
  EXPECT_EQ(StoredTimes(0), Times{});

  // The leading line feed ends the last junk line, so "7 8" and "9 1" become the first two data
  // lines even after a megabyte of binary.
  ASSERT_EQ(LoadContent(junk + "\n7 8\n9 1\n"), nullptr);
  EXPECT_EQ(StoredTimes(0), (Times{7, 8}));
  EXPECT_EQ(StoredTimes(1), (Times{9, 1}));
}

}  // namespace
