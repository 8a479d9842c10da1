/*
 * Checks GapPercentText, which writes how far a value lies above a bound as a per cent of that
 * bound, (value − bound) / bound × 100, with one decimal rounded half up, against cases at and
 * below the bound, with a zero bound, and at the ends of int64_t.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "export/GapText.h"

namespace {

TEST(GapPercentText, WritesTheGapWithOneDecimalRoundedHalfUp) {
  struct Case {
    int64_t value;
    int64_t bound;
    const char* text;
  };
  // The extreme cases outgrow 64 bits: Most over 1 gives (Most − 1) × 100,
  // 922337203685477580600.0, and Least over Most gives about −2 × 100, written −200.0.
  constexpr int64_t Most = std::numeric_limits<int64_t>::max();
  constexpr int64_t Least = std::numeric_limits<int64_t>::min();
  // clang-format off
  const Case cases[] = {
      {41, 40, "2.5"},          {40, 40, "0.0"},          {80, 40, "100.0"},         {1000, 1, "99900.0"},
      {2001, 2000, "0.1"},      {20001, 20000, "0.0"},    // 0.05 % rounds up, 0.005 % down
      {3, 1, "200.0"},          {200, 3, "6566.7"},       {4, 3, "33.3"},            {5, 3, "66.7"},
      {19999, 10000, "100.0"},  {10999, 10000, "10.0"},   // 99.99 and 9.99 carry into the whole per cent
      {39, 40, "-2.5"},         {7999, 8000, "0.0"},      // below the bound: negative, -0.0125 % is 0.0
      {0, 0, "0.0"},            {5, 0, "∞"},
      {Most, Most - 1, "0.0"},  {Most, Most / 2, "100.0"}, {Most, 1, "922337203685477580600.0"},
      {Least, Most, "-200.0"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(GapPercentText(c.value, c.bound), c.text) << c.value << " over " << c.bound;
}

}  // namespace
