#include "flowshop/FixedPointExp.h"

#include <iterator>

namespace {

// e^(−k) · 2^32 rounded, k = 1 … 22, worked out to 50 digits.
constexpr uint64_t ExpOfNegativeWhole[] = {
    1580030169, 581260615, 213833830, 78665070, 28939262, 10646160, 3916503, 1440801, 530041, 194991, 71733,
    26389,      9708,      3571,      1314,     483,      178,      65,      24,      9,      3,      1};

// e^(−j/16) · 2^32 rounded, j = 1 … 15, worked out the same way.
constexpr uint64_t ExpOfNegativeSixteenths[] = {4034748382, 3790295335, 3560652950, 3344923893, 3142265200,
                                                2951884975, 2773039306, 2605029347, 2447198598, 2298930330,
                                                2159645183, 2028798896, 1905880184, 1790408741, 1681933360};

constexpr uint64_t Sixteenth = FixedPointOne / 16;

// The product of two fixed-point numbers, one below FixedPointOne and the other at most it,
// rounded to nearest.
uint64_t Multiply(uint64_t x, uint64_t y) { return (x * y + FixedPointOne / 2) / FixedPointOne; }

// e^(−y) for y below 1/16 by its series to the sixth power, whose first term left out is
// below 2^−40: 1 − y(1 − y/2(1 − y/3(1 − y/4(1 − y/5(1 − y/6))))).
uint64_t SeriesOfNegative(uint64_t y) {
  uint64_t value = FixedPointOne;
  for (int term = 6; term >= 1; --term) value = FixedPointOne - Multiply(y, value) / static_cast<uint64_t>(term);
  return value;
}

}  // namespace

uint64_t FixedPointRatio(uint64_t a, uint64_t b, uint64_t d) {
  // The whole part and remainder of a · b / d, b's binary digits from the highest: each step
  // doubles both and adds a where the digit is 1, the remainder kept below d.
  uint64_t whole = 0, remainder = 0;
  for (int digit = 30; digit >= 0; --digit) {
    whole *= 2;
    remainder *= 2;
    if (remainder >= d) {
      remainder -= d;
      ++whole;
    }
    if ((b >> digit) % 2 == 1) {
      remainder += a;
      if (remainder >= d) {
        remainder -= d;
        ++whole;
      }
    }
  }
  // Then the 32 binary places of what remains.
  uint64_t places = 0;
  for (int place = 0; place < 32; ++place) {
    places *= 2;
    remainder *= 2;
    if (remainder >= d) {
      remainder -= d;
      ++places;
    }
  }
  return whole * FixedPointOne + places;
}

uint64_t FixedPointExpOfNegative(uint64_t x) {
  // e^(−x) = e^(−k) · e^(−j/16) · e^(−y) with k whole, j sixteenths and y below a sixteenth.
  const uint64_t whole = x / FixedPointOne;
  if (whole > std::size(ExpOfNegativeWhole)) return 0;
  const uint64_t fraction = x % FixedPointOne;
  uint64_t value = SeriesOfNegative(fraction % Sixteenth);
  if (fraction / Sixteenth > 0) value = Multiply(ExpOfNegativeSixteenths[fraction / Sixteenth - 1], value);
  if (whole > 0) value = Multiply(ExpOfNegativeWhole[whole - 1], value);
  return value;
}
