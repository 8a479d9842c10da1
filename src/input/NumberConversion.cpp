#include "input/NumberConversion.h"

#include <limits>

namespace {

bool IsConversionSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ConvertNumber(const char* text, int32_t* value) {
  while (IsConversionSpace(*text)) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (!IsDigit(*text)) return false;

  constexpr uint64_t Largest = std::numeric_limits<uint64_t>::max();
  uint64_t accumulator = 0;
  for (; IsDigit(*text); ++text) {
    const unsigned digit = static_cast<unsigned>(*text - '0');
    if (accumulator > (Largest - digit) / 10) {
      *value = negative ? 0 : -1;
      return true;
    }
    accumulator = accumulator * 10 + digit;
  }
  if (negative) accumulator = 0 - accumulator;
  *value = static_cast<int32_t>(static_cast<uint32_t>(accumulator));
  return true;
}
