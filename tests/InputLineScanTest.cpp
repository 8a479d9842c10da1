/*
 * Checks ScanInputLine, which takes up to ten int32 values from one input line, in two ways:
 * against a table of named cases, and against ScanByCharacter, a one-character-at-a-time statement
 * of the same rule. It also checks ClassifyChunk and LineFeedsIn on random chunks against their
 * per-character reference versions. The table covers several rules: a conversion starts only at
 * the line start or after a space, a semicolon or NUL ends the line, and numbers too large for 32
 * bits keep only their low 32 bits.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "input/InputLineScan.h"
#include "input/LineClasses.h"
#include "input/InputLineReader.h"

namespace {

// Capacity 10 matches the ten values the reference rule stops at.
std::vector<int32_t> Scan(const std::string& line) {
  int32_t values[10];
  const int found = ScanInputLine(line.data(), static_cast<int>(line.size()), values, 10);
  // Only the first `found` entries were written, so only those are copied; the rest of `values`
  // stays uninitialised and is never compared.
  return std::vector<int32_t>(values, values + found);
}

struct ScanCase {
  const char* name;
  std::string line;
  std::vector<int32_t> values;
};

class InputLineScan : public testing::TestWithParam<ScanCase> {};

TEST_P(InputLineScan, FindsTheValuesAfterSpaces) { EXPECT_EQ(Scan(GetParam().line), GetParam().values); }

// Traced through the reference rule, " \t 7" gives " " + " \t 7": the space before the tab starts
// one conversion (7), and the space before the 7 starts another. 4294967297 is 2^32 + 1, so it
// wraps to 1. 18446744073709551615 is 2^64 − 1, whose low 32 bits are all ones, so it gives −1.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputLineScan,
    testing::Values(
        ScanCase{"SpacesSeparate", "3 5  2   7\n", {3, 5, 2, 7}},
        ScanCase{"ValueAtLineStart", "4", {4}},
        ScanCase{"SemicolonEndsTheLine", "5 6; 7", {5, 6}},
        ScanCase{"SemicolonAtStart", "; 5 6", {}},
        ScanCase{"CommaIsNoSeparator", "5,6", {5}},
        ScanCase{"TabAloneIsNoSeparator", "5\t6", {5}},
        ScanCase{"LetterHidesNumber", "x5", {}},
        ScanCase{"WordBeforeNumber", "abc 5", {5}},
        ScanCase{"CyrillicWordPassedOver", "\xC2\xF0\xE5\xEC\xFF 5", {5}},
        ScanCase{"DigitsThenLetters", "12abc", {12}},
        ScanCase{"DecimalPointEndsNumber", "1.5", {1}},
        ScanCase{"HexIsNotRead", "0x10", {0}},
        ScanCase{"LeadingZeros", "007", {7}},
        ScanCase{"Signs", "-3 +3", {-3, 3}},
        ScanCase{"SignApartFromNumber", "- 3", {3}},
        ScanCase{"LoneSigns", "- + x", {}},
        ScanCase{"LabelWithNumber", "part 1: 4 5", {1, 4, 5}},
        ScanCase{"SpaceTabSpaceCountsTwice", " \t 7", {7, 7}},
        ScanCase{"TabAtLineStartStillConverts", "\t5", {5}},
        ScanCase{"NulEndsTheLine", std::string("5\0 6", 4), {5}},
        ScanCase{"ByteOrderMarkHidesNumber", "\xEF\xBB\xBF" "5 6", {6}},
        ScanCase{"Int32Limits", "2147483647 -2147483648", {2147483647, -2147483647 - 1}},
        ScanCase{"WrapsModulo2To32", "2147483648 4294967296 4294967297", {-2147483647 - 1, 0, 1}},
        ScanCase{"ThirtyDigits", "123456789012345678901234567890 -123456789012345678901234567890", {-1, 0}},
        ScanCase{"LargestAccumulator", "18446744073709551615", {-1}},
        ScanCase{"AdditionOverflowLikeMultiplication", "18446744073709551616 -18446744073709551616", {-1, 0}},
        ScanCase{"ManyLeadingZerosDoNotOverflow", "000000000000000000000000000000042", {42}},
        ScanCase{"StopsAtCapacity", "1 2 3 4 5 6 7 8 9 10 11 12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

// Chunks of the characters the classes tell apart and their neighbours, with the character
// before them and at a line's start.
TEST(LineClasses, SixteenAtATimeAgreesWithOneAtATime) {
  // The NUL is appended separately because a string literal would end at it.
  const std::string alphabet = std::string("   ;+-09/:()*,.#ax\t\n\r\x0b\x0c\x08\x0e\x19\x1a\x80\xff") + '\0';
  std::mt19937 random(20261215);
  for (int round = 0; round < 20000; ++round) {
    // text[0] is the byte before the chunk, so the classifier can read one character behind
    // chunk[0].
    char text[1 + ChunkLength];
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const char* chunk = text + 1;
    // Alternating lineStart puts both the line-start and the mid-line branches through the
    // comparison.
    const bool lineStart = round % 2 == 0;
    const ChunkClasses vector = ClassifyChunk(chunk, lineStart);
    const ChunkClasses reference = ClassifyChunkByCharacter(chunk, lineStart);
    ASSERT_EQ(vector.candidates, reference.candidates);
    ASSERT_EQ(vector.ends, reference.ends);
    ASSERT_EQ(LineFeedsIn(chunk), LineFeedsInByCharacter(chunk));
  }
}

// The scan's rule one character at a time: a space in front, the line cut at its first
// semicolon or NUL, and a conversion tried after every space not followed by another.
std::vector<int32_t> ScanByCharacter(const std::string& line) {
  // find_first_of gives npos when there is no semicolon or NUL, so substr keeps the whole line.
  // The two-argument std::string puts the NUL into the set; a plain literal would stop before it.
  std::string spaced = " " + line.substr(0, line.find_first_of(std::string(";\0", 2)));
  std::vector<int32_t> values;
  // Stopping at ten values matches Scan's capacity. The bound i + 1 < size keeps spaced[i + 1] in
  // range.
  for (std::size_t i = 0; i + 1 < spaced.size() && values.size() < 10; ++i) {
    int32_t value;
    if (spaced[i] == ' ' && spaced[i + 1] != ' ' &&
        ConvertNumber(spaced.data() + i + 1, spaced.data() + spaced.size(), &value)) {
      values.push_back(value);
    }
  }
  return values;
}

// Lines of every length, so that every way a line falls into chunks is met.
TEST(InputLineScan, AgreesWithTheRuleOneCharacterAtATime) {
  // Six spaces weight the draw towards separators, so many short numbers and runs of spaces
  // appear.
  const std::string alphabet = std::string("      ;+-0123456789#a\t\n") + '\0';
  std::mt19937 random(151226);
  for (int round = 0; round < 300; ++round) {
    for (int length = 0; length <= MaxInputLine; ++length) {
      std::string line(static_cast<std::size_t>(length), ' ');
      // Even rounds draw from size − 1 and so leave out the trailing NUL. Odd rounds may put a NUL
      // that cuts the line.
      for (char& c : line) c = alphabet[random() % (round % 2 == 0 ? alphabet.size() - 1 : alphabet.size())];
      ASSERT_EQ(Scan(line), ScanByCharacter(line)) << "'" << line << "'";
    }
  }
}

}  // namespace
