#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/InputLineScan.h"

namespace {

std::vector<int32_t> Scan(const std::string& line) {
  int32_t values[10];
  const int found = ScanInputLine(line.data(), static_cast<int>(line.size()), values, 10);
  return std::vector<int32_t>(values, values + found);
}

struct ScanCase {
  const char* name;
  std::string line;
  std::vector<int32_t> values;
};

class InputLineScan : public testing::TestWithParam<ScanCase> {};

TEST_P(InputLineScan, FindsTheValuesAfterSpaces) { EXPECT_EQ(Scan(GetParam().line), GetParam().values); }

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

}  // namespace
