/*
 * Round-trips coverage through PackedCoverage and UnpackedCoverage. Each case gives a row width
 * and raw coverage from 0 to 255, and the unpacked result must hold every pixel at its nearest of
 * the 16 levels. The packed bytes must never outnumber the pixels. A separate test bounds how far
 * rows that repeat the one above compress.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "canvas/PackedCoverage.h"

namespace {

struct PackingCase {
  const char* name;
  int width;
  std::vector<uint8_t> coverage;
  std::vector<uint8_t> unpacked;  // each pixel at the nearest of the 16 levels, 0, 17, …, 255
};
void PrintTo(const PackingCase& c, std::ostream* out) { *out << c.name; }

std::vector<uint8_t> Repeated(const std::vector<uint8_t>& row, int times) {
  std::vector<uint8_t> rows;
  for (int i = 0; i < times; ++i) rows.insert(rows.end(), row.begin(), row.end());
  return rows;
}

const std::vector<uint8_t> Stem = {0, 0, 90, 255, 255, 255, 200, 10, 0, 0, 0, 0};
const std::vector<uint8_t> StemLevels = {0, 0, 85, 255, 255, 255, 204, 17, 0, 0, 0, 0};

// The nearest level follows coverage / 17: 8 gives 0.47, so 0; 9 gives 0.53, so 17; 128 gives
// 7.53, so 136; 246 gives 14.47, so 238; 247 gives 14.53, so 255.
const PackingCase PackingCases[] = {
    {"NoPixels", 0, {}, {}},
    {"OneBlankPixel", 1, {0}, {0}},
    {"EachCoverageToItsNearestLevel", 7, {0, 8, 9, 128, 246, 247, 255}, {0, 0, 17, 136, 238, 255, 255}},
    {"ARowFallingBelowTheOneAbove", 3, {255, 255, 255, 0, 136, 255}, {255, 255, 255, 0, 136, 255}},
    {"BlankRunsLongerThanOneCount", 40, std::vector<uint8_t>(80, 0), std::vector<uint8_t>(80, 0)},
    {"AStemDownManyRows", 12, Repeated(Stem, 30), Repeated(StemLevels, 30)},
    {"OneColumn", 1, {0, 255, 255, 51, 0}, {0, 255, 255, 51, 0}},
};

class CoveragePacking : public testing::TestWithParam<PackingCase> {};

TEST_P(CoveragePacking, UnpacksToTheCoverageAtSixteenLevels) {
  const PackingCase& c = GetParam();
  // Width 0 gives zero rows rather than dividing by zero.
  const int rows = c.width == 0 ? 0 : static_cast<int>(c.coverage.size()) / c.width;
  const std::vector<uint8_t> packed = PackedCoverage(c.coverage, c.width);
  EXPECT_EQ(UnpackedCoverage(packed.data(), c.width, rows), c.unpacked);
  EXPECT_LE(packed.size(), c.coverage.size());
}

INSTANTIATE_TEST_SUITE_P(Coverage, CoveragePacking, testing::ValuesIn(PackingCases),
                         [](const testing::TestParamInfo<PackingCase>& info) { return std::string(info.param.name); });

// A stem's rows repeat the row above: the first costs at most a byte for two pixels, the
// others a byte for each 16 pixels.
TEST(CoveragePacking, RowsThatRepeatTheOneAboveTakeAFewBytes) {
  const std::vector<uint8_t> packed = PackedCoverage(Repeated(Stem, 30), 12);
  // For 30 rows of 12 pixels that is 6 + 363 / 16 = 6 + 22 = 28 bytes, against 360 pixels.
  EXPECT_LE(packed.size(), 12u / 2 + (29 * 12 + 15) / 16);
}

}  // namespace
