#include "export/GapText.h"

namespace {

// The next decimal digit of remainder / divisor, remainder below divisor, and the remainder
// left: ten times the remainder as ten additions, each below twice the divisor, so that no
// value overflows.
int NextDigit(uint64_t& remainder, uint64_t divisor) {
  const uint64_t part = remainder;
  int digit = 0;
  remainder = 0;
  for (int addition = 0; addition < 10; ++addition) {
    remainder += part;
    if (remainder >= divisor) {
      remainder -= divisor;
      ++digit;
    }
  }
  return digit;
}

}  // namespace

std::string GapPercentText(int64_t value, int64_t bound) {
  if (bound <= 0) return value == bound ? "0.0" : "∞";
  const bool below = value < bound;
  // The difference's magnitude, unsigned, as it may exceed the largest int64_t.
  const uint64_t difference = below ? static_cast<uint64_t>(bound) - static_cast<uint64_t>(value)
                                    : static_cast<uint64_t>(value) - static_cast<uint64_t>(bound);
  const uint64_t divisor = static_cast<uint64_t>(bound);
  // The ratio as its whole part and the four digits after its point: the first three are the
  // per cent's two whole digits and its decimal, the fourth rounds.
  uint64_t hundreds = difference / divisor;  // of per cent
  uint64_t remainder = difference % divisor;
  int tenths = 0;  // of a per cent beside the hundreds, 0 … 999
  for (int digit = 0; digit < 3; ++digit) tenths = tenths * 10 + NextDigit(remainder, divisor);
  if (NextDigit(remainder, divisor) >= 5) ++tenths;
  if (tenths == 1000) {
    tenths = 0;
    ++hundreds;
  }
  std::string whole = std::to_string(tenths / 10);
  if (hundreds > 0) whole = std::to_string(hundreds) + (whole.size() < 2 ? "0" : "") + whole;
  const bool negative = below && (hundreds > 0 || tenths > 0);
  return (negative ? "-" : "") + whole + "." + std::to_string(tenths % 10);
}
