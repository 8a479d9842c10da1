// The program's random numbers: splitmix64's published sequence, and whole numbers drawn
// evenly from a range.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "flowshop/RandomNumbers.h"

namespace {

// Seed 0's first three outputs must match bit for bit, so any change to how the state advances or
// is mixed fails here.
TEST(RandomNumbers, FollowSplitmix64) {
  TRandomNumbers random(0);
  EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
  EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4u);
  EXPECT_EQ(random.Next(), 0x06C45D188009454Fu);
}

TEST(RandomNumbers, DrawEveryNumberOfTheRangeAboutEquallyOftenAndNoOther) {
  struct TRange {
    int64_t lowest;
    int64_t highest;
  };
  // A negative lower end, a two-number range, and 5 to 5, where all 7000 draws must be 5.
  for (const TRange range : {TRange{1, 6}, TRange{-3, 3}, TRange{0, 1}, TRange{5, 5}}) {
    TRandomNumbers random(42);
    std::map<int64_t, int> counts;
    const int draws = 7000;
    for (int draw = 0; draw < draws; ++draw) ++counts[random.Between(range.lowest, range.highest)];
    const int64_t size = range.highest - range.lowest + 1;
    // A count of distinct numbers equal to the range's size, with the least and greatest at its
    // ends, means every number in the range came up and no other.
    ASSERT_EQ(static_cast<int64_t>(counts.size()), size) << range.lowest << "-" << range.highest;
    EXPECT_EQ(counts.begin()->first, range.lowest);
    EXPECT_EQ(counts.rbegin()->first, range.highest);
    for (const auto& [number, count] : counts) {
      // For 1 to 6: 7000 / 6 = 1166 expected, allowed off by 1166 / 5 = 233.
      EXPECT_NEAR(count, draws / size, draws / size / 5) << number;
    }
  }
}

TEST(RandomNumbers, TakeTheWholeRangeOfLargeNumbers) {
  TRandomNumbers random(7);
  // The halves span INT64_MAX from end to end.
  const int64_t lowest = INT64_MIN / 2;
  const int64_t highest = INT64_MAX / 2;
  bool negative = false;
  bool positive = false;
  for (int draw = 0; draw < 100; ++draw) {
    const int64_t number = random.Between(lowest, highest);
    ASSERT_GE(number, lowest);
    ASSERT_LE(number, highest);
    negative = negative || number < 0;
    positive = positive || number > 0;
  }
  // With half the range below zero, both signs show that draws cover it.
  EXPECT_TRUE(negative && positive);
}

}  // namespace
