#include "model/TimeText.h"

std::string TimeText(int64_t time, int decimals) {
  if (decimals <= 0) return std::to_string(time);
  // The magnitude as digits, at least one before the point; unsigned, so that no time overflows.
  const uint64_t magnitude = time < 0 ? 0 - static_cast<uint64_t>(time) : static_cast<uint64_t>(time);
  std::string digits = std::to_string(magnitude);
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  return (time < 0 ? "-" : "") + digits;
}
