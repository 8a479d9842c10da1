/*
 * Feeds BlendedColor a table of under colour, over colour and coverage out of 255, and expects
 * each 8-bit channel mixed on its own by coverage and rounded to the nearest value.
 */
#include <gtest/gtest.h>

#include <string>

#include "canvas/Colors.h"

namespace {

struct BlendCase {
  const char* name;
  TColor under;
  TColor over;
  uint8_t coverage;
  TColor blended;
};

class Blending : public testing::TestWithParam<BlendCase> {};

TEST_P(Blending, MixesEachChannelByCoverageRoundedToTheNearest) {
  const BlendCase& c = GetParam();
  EXPECT_EQ(BlendedColor(c.under, c.over, c.coverage), c.blended);
}

// The rounding cases sit either side of a half: coverage 128 gives (128 + 127) / 255 = 1, and
// coverage 127 gives 254 / 255 = 0. The last case gives (255 · 191 + 127) / 255 = 191, which is
// 0xBF.
INSTANTIATE_TEST_SUITE_P(Colors, Blending,
                         testing::Values(BlendCase{"NoCoverageLeavesTheColourUnder", 0x336699, 0xFFCC00, 0, 0x336699},
                                         BlendCase{"FullCoverageGivesTheColourOver", 0x336699, 0xFFCC00, 255, 0xFFCC00},
                                         // red (255·102 + 51·153 + 127) / 255 = 133, green 143, blue 92
                                         BlendCase{"PartCoverageMixesEveryChannelApart", 0x336699, 0xFFCC00, 102,
                                                   0x858F5C},
                                         BlendCase{"JustOverHalfRoundsUp", 0x000000, 0x010101, 128, 0x010101},
                                         BlendCase{"JustUnderHalfRoundsDown", 0x000000, 0x010101, 127, 0x000000},
                                         BlendCase{"DarkerOverLighter", 0xFFFFFF, 0x000000, 64, 0xBFBFBF}),
                         [](const testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

}  // namespace
