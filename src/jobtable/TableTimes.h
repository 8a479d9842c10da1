#pragma once
// A time as a table's cell holds it: digits with at most one decimal mark, a point, or a
// comma where commas do not separate the cells, and a digit before the mark ("5." is 5,
// ".5" no time). Anything else is no time, and the reading tells what it looks like: a
// negative number, thousands written apart ("1 000", "1'000", "1,000.5", "1.000,5"), and so on.

#include <cstdint>
#include <string>
#include <string_view>

enum class TTimeCell { Time, Empty, Negative, ThousandsSeparator, TooManyDecimals, NoLeadingDigit, NotATime };

struct TCellTime {
  TTimeCell Kind = TTimeCell::Time;
  int64_t Units = 0;      // the digits without the mark, held at TableTimeSumLimit once they reach it
  int Decimals = 0;       // the digits after the mark
  std::string Rewritten;  // for ThousandsSeparator and NoLeadingDigit: the time as it reads
};

TCellTime ReadTimeCell(std::string_view cell, char separator);
