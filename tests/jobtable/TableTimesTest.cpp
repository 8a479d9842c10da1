// A time cell as written, with the separator of its table: the times it holds, and what
// each cell that is no time looks like.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jobtable/JobTable.h"
#include "jobtable/TableTimes.h"

namespace {

// Units is the time scaled by 10^decimals, and 0 for every kind but Time. Rewritten is the cell as
// it could be written instead, and is given here only for NoLeadingDigit and ThousandsSeparator
// cells.
struct TimeCase {
  std::string cell;
  char separator;
  TTimeCell kind;
  int64_t units;
  int decimals;
  std::string rewritten;
};

// The separator decides what a comma is. Between semicolons or tabs it marks decimals, so "1,5" is
// 15 units at one decimal. Between commas, "1,5" is no time at all.
TEST(TimeCells, ReadAsTheirSeparatorAllows) {
  // "1.000" between semicolons is 1000 units at three decimals, which is one and not a thousand.
  // Only a repeated mark or two different marks make a thousands separator, as "1.000.000" and
  // "1.000,5" show.
  const std::vector<TimeCase> cases = {
      {"0", ';', TTimeCell::Time, 0, 0, ""},
      {"42", ',', TTimeCell::Time, 42, 0, ""},
      {"1.5", ',', TTimeCell::Time, 15, 1, ""},
      {"1,5", ';', TTimeCell::Time, 15, 1, ""},
      {"1,5", '\t', TTimeCell::Time, 15, 1, ""},
      {"1.000", ';', TTimeCell::Time, 1000, 3, ""},  // a decimal mark, not thousands apart
      {"5.", ';', TTimeCell::Time, 5, 0, ""},
      {"0.000001", ';', TTimeCell::Time, 1, 6, ""},
      {"", ';', TTimeCell::Empty, 0, 0, ""},
      {"-3", ';', TTimeCell::Negative, 0, 0, ""},
      {"-0.5", ';', TTimeCell::Negative, 0, 0, ""},
      {"\u22122", ';', TTimeCell::Negative, 0, 0, ""},
      {"1.0000001", ';', TTimeCell::TooManyDecimals, 0, 0, ""},
      {".5", ';', TTimeCell::NoLeadingDigit, 0, 0, "0.5"},
      {",25", '\t', TTimeCell::NoLeadingDigit, 0, 0, "0,25"},
      {"1 000", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000"},
      {"12 345 678", ';', TTimeCell::ThousandsSeparator, 0, 0, "12345678"},
      {"1\u00A0000", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000"},
      {"1\u202F000,5", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000,5"},
      {"1'000", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000"},
      {"1\u2019000", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000"},
      {"1,000.5", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000.5"},
      {"1.000,5", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000,5"},
      {"1.000.000", ';', TTimeCell::ThousandsSeparator, 0, 0, "1000000"},
      {"1,000", ',', TTimeCell::ThousandsSeparator, 0, 0, "1000"},
      // Between commas a comma marks no decimals, so the mark written becomes a point.
      {"1.000,5", ',', TTimeCell::ThousandsSeparator, 0, 0, "1000.5"},
      {"1,5", ',', TTimeCell::NotATime, 0, 0, ""},
      {"1.2.3", ';', TTimeCell::NotATime, 0, 0, ""},
      {"1,000,5", ';', TTimeCell::NotATime, 0, 0, ""},
      {"1000 000", ';', TTimeCell::NotATime, 0, 0, ""},
      {"10 00", ';', TTimeCell::NotATime, 0, 0, ""},
      {"5 h", ';', TTimeCell::NotATime, 0, 0, ""},
      {"'5", ';', TTimeCell::NotATime, 0, 0, ""},
      {"+5", ';', TTimeCell::NotATime, 0, 0, ""},
      {"-", ';', TTimeCell::NotATime, 0, 0, ""},
      {"1e3", ';', TTimeCell::NotATime, 0, 0, ""},
      {"x", ';', TTimeCell::NotATime, 0, 0, ""},
  };
  for (const TimeCase& c : cases) {
    const TCellTime time = ReadTimeCell(c.cell, c.separator);
    // Each failure names the cell and its separator, since a single test runs every case in one
    // loop.
    const std::string cell = "\"" + c.cell + "\" between '" + c.separator + "'";
    EXPECT_EQ(time.Kind, c.kind) << cell;
    EXPECT_EQ(time.Units, c.units) << cell;
    EXPECT_EQ(time.Decimals, c.decimals) << cell;
    EXPECT_EQ(time.Rewritten, c.rewritten) << cell;
  }
}

// Digits past any integer are held at the limit of a sum, which every reading refuses.
TEST(TimeCells, OfManyDigitsStopAtTheLimitOfASum) {
  // Since 9007199254740991 reads as TableTimeSumLimit - 1, the limit is 2^53. Larger values, even
  // 4000 nines, are held at the limit instead of overflowing int64_t.
  EXPECT_EQ(ReadTimeCell("9007199254740991", ';').Units, TableTimeSumLimit - 1);
  EXPECT_EQ(ReadTimeCell("9007199254740993", ';').Units, TableTimeSumLimit);
  EXPECT_EQ(ReadTimeCell(std::string(4000, '9'), ';').Units, TableTimeSumLimit);
  // Leading zeros do not count toward the limit: 4000 of them before 7.25 still give 725 units at
  // two decimals.
  const TCellTime leadingZeros = ReadTimeCell(std::string(4000, '0') + "7.25", ';');
  EXPECT_EQ(leadingZeros.Units, 725);
  EXPECT_EQ(leadingZeros.Decimals, 2);
}

}  // namespace
