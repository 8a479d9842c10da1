/*
 * Checks ScaleFromText, which divides a number by the unit and rounds half up to a whole factor
 * clamped from 1 to 8. With a unit of 96, 120 gives 1.25 and so 1, and 144 gives 1.5 and so 2.
 * Values of 0.3 and 1e300 clamp to 1 and 8. Zero, negative, non-finite, partly numeric, empty or
 * null text gives no factor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/fltk/ScreenScale.h"

namespace {

struct ScaleText {
  const char* text;
  double unit;
  std::optional<int> scale;
};

TEST(ScreenScale, ANumberOfUnitsRoundsToAWholeFactorFromOneToEight) {
  // clang-format off
  const std::vector<ScaleText> cases = {
      {"96", 96, 1},     {"192", 96, 2},    {"192.0", 96, 2},  {" 288\t", 96, 3}, {"120", 96, 1},
      {"144", 96, 2},    {"72", 96, 1},     {"1", 1, 1},       {"2", 1, 2},       {"1.5", 1, 2},
      {"1.49", 1, 1},    {"0.3", 1, 1},     {"8", 1, 8},       {"9", 1, 8},       {"1e300", 1, 8},
      {"0", 1, std::nullopt},    {"-2", 1, std::nullopt},   {"two", 1, std::nullopt},
      {"2x", 1, std::nullopt},   {"", 1, std::nullopt},     {"inf", 1, std::nullopt},
      {"nan", 1, std::nullopt},  {"2,5", 1, std::nullopt},  {nullptr, 96, std::nullopt},
  };
  // clang-format on
  for (const ScaleText& c : cases) {
    // A null text is labelled (none) in the failure message, since it cannot be streamed.
    EXPECT_EQ(ScaleFromText(c.text, c.unit), c.scale) << (c.text != nullptr ? c.text : "(none)");
  }
}

}  // namespace
