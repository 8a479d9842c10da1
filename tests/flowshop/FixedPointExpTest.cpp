// The search's e^(−x) in fixed point against the exact values, and the ratio it is given.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "flowshop/FixedPointExp.h"

namespace {

// Within 4 / 2^32 of e^(−x) · 2^32 for x = numerator / denominator, e^(−x) worked out to 17
// digits: whole numbers, fractions across each sixteenth and a value near where it reaches 0.
TEST(FixedPointExp, AgreesWithTheExactValues) {
  struct TCase {
    uint64_t numerator;
    uint64_t denominator;
    double exact;
  };
  const TCase cases[] = {
      {0, 1, 1.0},
      {1, 16, 0.93941306281347581},
      {1, 3, 0.71653131057378925},
      {1, 2, 0.60653065971263342},
      {15, 16, 0.39160562667679902},
      {1, 1, 0.36787944117144233},
      {11, 4, 0.063927861206707570},
      {10, 1, 4.5399929762484854e-5},
      {45, 2, 1.6918979226151304e-10},
      {1, 1000000, 0.99999900000049999},
  };
  for (const TCase& test : cases) {
    const uint64_t x = test.numerator * FixedPointOne / test.denominator;
    const double expected = test.exact * 4294967296.0;
    EXPECT_NEAR(static_cast<double>(FixedPointExpOfNegative(x)), expected, 4.0)
        << test.numerator << "/" << test.denominator;
  }
  EXPECT_EQ(FixedPointExpOfNegative(0), FixedPointOne);
  EXPECT_EQ(FixedPointExpOfNegative(23 * FixedPointOne), 0u);
  EXPECT_EQ(FixedPointExpOfNegative(400 * FixedPointOne), 0u);
}

// Across the whole range, one step a little over a 1/1000 at a time, never rising.
TEST(FixedPointExp, NeverRises) {
  uint64_t previous = FixedPointExpOfNegative(0);
  for (uint64_t x = 0; x < 24 * FixedPointOne; x += 4294967) {
    const uint64_t value = FixedPointExpOfNegative(x);
    EXPECT_LE(value, previous) << x;
    previous = value;
  }
}

TEST(FixedPointExp, RatioHasThirtyTwoBinaryPlaces) {
  EXPECT_EQ(FixedPointRatio(1, 3, 4), 3 * FixedPointOne / 4);
  EXPECT_EQ(FixedPointRatio(0, 100, 7), 0u);
  EXPECT_EQ(FixedPointRatio(2, 1, 3), 2 * FixedPointOne / 3);
  // Where a · b would overflow: (2^53 − 1) · 250000 / 2^53 = 250000 − 250000 / 2^53.
  const uint64_t big = uint64_t{1} << 53;
  EXPECT_EQ(FixedPointRatio(big - 1, 250000, big), 250000 * FixedPointOne - 1);
}

}  // namespace
