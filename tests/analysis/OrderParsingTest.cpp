/*
 * Runs ParseOrder in its two separator modes on the same texts. The comma mode takes only digits
 * between single commas. The commas-or-spaces mode also skips whitespace, empty fields and a
 * trailing comma. Neither mode takes a sign, another separator or a number of 1000 or more.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analysis/OrderParsing.h"

namespace {

struct Case {
  const char* text;
  bool read;  // as read with commas alone, and with commas or spaces
  bool readTyped;
  std::vector<int> order;
};

TEST(OrderParsing, ReadsACommandLineOrderAndATypedOneBySeparators) {
  // clang-format off
  const Case cases[] = {
      {"2,4,3,5,1",       true,  true,  {2, 4, 3, 5, 1}},
      {"7",               true,  true,  {7}},
      {"999,1",           true,  true,  {999, 1}},
      {" 2, 4 3,,5\t1\n", false, true,  {2, 4, 3, 5, 1}},
      {"2 4",             false, true,  {2, 4}},
      {"1,",              false, true,  {1}},
      {"1,,2",            false, true,  {1, 2}},
      {"",                false, false, {}},
      {" , ",             false, false, {}},
      {"1000",            false, false, {}},
      {"1;2",             false, false, {}},
      {"-1",              false, false, {}},
  };
  // clang-format on
  for (const Case& given : cases) {
    // The vector is not cleared between the two calls, so a match after the second call shows that
    // ParseOrder replaces its contents rather than appending to them.
    std::vector<int> order;
    EXPECT_EQ(ParseOrder(given.text, TOrderSeparators::Comma, order), given.read) << given.text;
    if (given.read) {
      EXPECT_EQ(order, given.order) << given.text;
    }
    EXPECT_EQ(ParseOrder(given.text, TOrderSeparators::CommasOrSpaces, order), given.readTyped) << given.text;
    if (given.readTyped) {
      EXPECT_EQ(order, given.order) << given.text;
    }
  }
}

}  // namespace
