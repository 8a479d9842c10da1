#include "jobtable/TableTimes.h"

#include <algorithm>

#include "jobtable/JobTable.h"

namespace {

// What people write between the thousands of a number: a space, a no-break space (also the
// narrow one), an apostrophe (also the typographic one), a comma or a point.
constexpr std::string_view ThousandsSeparators[] = {" ", u8"\u00A0", u8"\u202F", "'", u8"\u2019", ",", "."};
constexpr std::string_view Minus[] = {"-", u8"\u2212"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDecimalMark(char c, char separator) { return c == '.' || (c == ',' && separator != ','); }

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Reads digits with at most one decimal mark after the first of them into `time`; false
// when the cell holds anything else.
bool ReadDigits(std::string_view cell, char separator, TCellTime& time) {
  bool digits = false;
  bool marked = false;
  for (const char c : cell) {
    if (IsDigit(c)) {
      if (time.Units < TableTimeSumLimit) time.Units = std::min(time.Units * 10 + (c - '0'), TableTimeSumLimit);
      if (marked) ++time.Decimals;
      digits = true;
    } else if (IsDecimalMark(c, separator) && digits && !marked) {
      marked = true;
    } else {
      return false;
    }
  }
  return digits;
}

bool IsNegative(std::string_view cell, char separator) {
  for (const std::string_view minus : Minus) {
    if (!StartsWith(cell, minus) || cell.size() == minus.size()) continue;
    const char next = cell[minus.size()];
    return IsDigit(next) || IsDecimalMark(next, separator);
  }
  return false;
}

std::size_t DigitsAt(std::string_view text, std::size_t position) {
  std::size_t end = position;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - position;
}

// The number written with its thousands apart by `between`, without them; empty when the cell is none such.
std::string WithoutThousandsSeparator(std::string_view cell, std::string_view between, char separator) {
  const std::size_t lead = DigitsAt(cell, 0);
  if (lead == 0 || lead > 3) return {};
  std::string digits(cell.substr(0, lead));
  std::size_t position = lead;
  while (StartsWith(cell.substr(position), between) && DigitsAt(cell, position + between.size()) == 3) {
    digits.append(cell.substr(position + between.size(), 3));
    position += between.size() + 3;
  }
  if (position == lead) return {};
  if (position == cell.size()) return digits;
  // The decimals after them: a mark other than the one between the thousands, and digits to the end.
  const char mark = cell[position];
  const std::size_t decimals = DigitsAt(cell, position + 1);
  if ((mark != '.' && mark != ',') || between == std::string_view(&mark, 1) || decimals == 0 ||
      position + 1 + decimals != cell.size()) {
    return {};
  }
  return digits + (IsDecimalMark(mark, separator) ? mark : '.') + std::string(cell.substr(position + 1));
}

std::string WithoutThousandsSeparator(std::string_view cell, char separator) {
  for (const std::string_view between : ThousandsSeparators) {
    std::string rewritten = WithoutThousandsSeparator(cell, between, separator);
    if (!rewritten.empty()) return rewritten;
  }
  return {};
}

}  // namespace

TCellTime ReadTimeCell(std::string_view cell, char separator) {
  TCellTime time;
  if (cell.empty()) {
    time.Kind = TTimeCell::Empty;
  } else if (ReadDigits(cell, separator, time)) {
    if (time.Decimals > MaxTableDecimals) time.Kind = TTimeCell::TooManyDecimals;
  } else if (IsNegative(cell, separator)) {
    time.Kind = TTimeCell::Negative;
  } else if (TCellTime withZero;
             IsDecimalMark(cell.front(), separator) && ReadDigits("0" + std::string(cell), separator, withZero)) {
    time.Kind = TTimeCell::NoLeadingDigit;
    time.Rewritten = "0" + std::string(cell);
  } else if (std::string rewritten = WithoutThousandsSeparator(cell, separator); !rewritten.empty()) {
    time.Kind = TTimeCell::ThousandsSeparator;
    time.Rewritten = std::move(rewritten);
  } else {
    time.Kind = TTimeCell::NotATime;
  }
  if (time.Kind != TTimeCell::Time) time.Units = time.Decimals = 0;
  return time;
}
