/*
 * Checks that TimeText writes an integer count as a decimal with the given number of places,
 * padding with zeros and keeping the sign.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "model/TimeText.h"

namespace {

TEST(TimeText, WritesTheIntegerWithTheRunsDecimals) {
  struct Case {
    int64_t time;
    int decimals;
    const char* text;
  };
  // The least int64_t has no positive counterpart in int64_t, the edge case for a negative time.
  constexpr int64_t Least = std::numeric_limits<int64_t>::min();
  // clang-format off
  const Case cases[] = {
      {0, 0, "0"},         {26, 0, "26"},        {-3, 0, "-3"},
      {5, 2, "0.05"},      {150, 2, "1.50"},     {-150, 2, "-1.50"},   {0, 1, "0.0"},
      {Least, 0, "-9223372036854775808"},        {Least, 6, "-9223372036854.775808"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(TimeText(c.time, c.decimals), c.text) << c.time << " over 10^" << c.decimals;
  }
}

}  // namespace
