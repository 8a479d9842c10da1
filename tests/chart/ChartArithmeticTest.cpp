/*
 * Checks that Truncated turns an Exact into an int32_t toward zero. A value beyond the int32_t
 * range, a NaN or an infinity all give the lowest int32_t.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "chart/ChartArithmetic.h"

namespace {

TEST(ChartArithmetic, TruncatesTowardZeroAndGivesTheLowestValueBeyond32Bits) {
  constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
  const struct {
    Exact value;
    int32_t truncated;
  } cases[] = {
      {0.75L, 0},
      {-0.75L, 0},
      {408.999L, 408},
      {-408.999L, -408},
      {2147483647.999L, 2147483647},
      {2147483648.0L, Lowest},
      {-2147483647.999L, -2147483647},
      {-2147483649.0L, Lowest},
      {1e30L, Lowest},
      {-1e30L, Lowest},
      {std::numeric_limits<Exact>::quiet_NaN(), Lowest},
      {std::numeric_limits<Exact>::infinity(), Lowest},
  };
  // 2147483647.999 still truncates to the largest int32_t, while 2147483648.0, one past it, is
  // already out of range.
  for (const auto& c : cases) EXPECT_EQ(Truncated(c.value), c.truncated) << static_cast<double>(c.value);
}

}  // namespace
