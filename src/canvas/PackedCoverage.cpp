/*
 * Packs a glyph's coverage mask into nibbles and unpacks it again. Each pixel is rounded to one of
 * 16 levels and coded as its change from the pixel above, modulo 16: a nonzero change takes one
 * nibble, and a run of up to 16 unchanged pixels takes a zero nibble followed by the run length
 * minus one. Unpacking reverses this and scales the levels back to 0–255.
 */
#include "canvas/PackedCoverage.h"

#include <cstddef>

namespace {

constexpr int Levels = 16;
constexpr int CoveragePerLevel = 255 / (Levels - 1);
constexpr int LongestRun = 16;  // n + 1 with n a nibble

// Rounds to the nearest level: coverage 128 gives (128·15 + 127) / 255 = 8.
int Level(uint8_t coverage) { return (coverage * (Levels - 1) + 127) / 255; }

// The change from the level of the pixel above pixel `i` to its own, modulo 16.
int Change(const std::vector<uint8_t>& coverage, std::size_t i, std::size_t width) {
  // Pixels of the first row are compared with level 0.
  const int above = i >= width ? Level(coverage[i - width]) : 0;
  return (Level(coverage[i]) - above + Levels) % Levels;
}

class TNibbleWriter {
 public:
  void Write(int nibble) {
    if (half_) {
      // The second nibble of a pair fills the low half of the byte the first one began.
      bytes_.back() += nibble;
    } else {
      bytes_.push_back(static_cast<uint8_t>(nibble * 16));
    }
    half_ = !half_;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  bool half_ = false;
};

class TNibbleReader {
 public:
  explicit TNibbleReader(const uint8_t* bytes) : bytes_(bytes) {}
  int Read() {
    const uint8_t byte = bytes_[read_ / 2];
    return read_++ % 2 == 0 ? byte / 16 : byte % 16;
  }

 private:
  const uint8_t* bytes_;
  std::size_t read_ = 0;
};

}  // namespace

std::vector<uint8_t> PackedCoverage(const std::vector<uint8_t>& coverage, int width) {
  const auto rowWidth = static_cast<std::size_t>(width);
  TNibbleWriter packed;
  for (std::size_t i = 0; i < coverage.size();) {
    const int change = Change(coverage, i, rowWidth);
    if (change != 0) {
      packed.Write(change);
      ++i;
      continue;
    }
    int run = 1;
    while (run < LongestRun && i + run < coverage.size() && Change(coverage, i + run, rowWidth) == 0) ++run;
    packed.Write(0);
    packed.Write(run - 1);
    i += run;
  }
  return packed.Bytes();
}

std::vector<uint8_t> UnpackedCoverage(const uint8_t* packed, int width, int rows) {
  const auto rowWidth = static_cast<std::size_t>(width);
  std::vector<uint8_t> levels(rowWidth * rows);
  TNibbleReader nibbles(packed);
  for (std::size_t i = 0; i < levels.size();) {
    const int change = nibbles.Read();
    const int run = change == 0 ? nibbles.Read() + 1 : 1;
    for (int pixel = 0; pixel < run && i < levels.size(); ++pixel, ++i) {
      const int above = i >= rowWidth ? levels[i - rowWidth] : 0;
      levels[i] = static_cast<uint8_t>((above + change) % Levels);
    }
  }
  // Levels scale back by 17, so level 15 returns 255 and level 8 returns 136.
  for (uint8_t& level : levels) level *= CoveragePerLevel;
  return levels;
}
