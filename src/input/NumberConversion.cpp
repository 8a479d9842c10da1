/*
 * Converts the text of one number into 32 bits and tells whether the written number fits in a
 * signed 32-bit range. Both entry points share one template body, and only the one that takes
 * `where` records where the number was written.
 */
#include "input/NumberConversion.h"

#include <limits>

namespace {

bool IsConversionSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* PastDigits(const char* text) {
  while (IsDigit(*text)) ++text;
  return text;
}

NumberRange RangeOf(uint64_t magnitude, bool negative) {
  constexpr uint64_t LargestInside = std::numeric_limits<int32_t>::max();
  // A minus sign allows one more: for "-2147483648" the magnitude 2147483648 is the largest plus
  // one and counts as Inside.
  if (negative) return magnitude > LargestInside + 1 ? NumberRange::Below : NumberRange::Inside;
  return magnitude > LargestInside ? NumberRange::Above : NumberRange::Inside;
}

// One body for both conversions: the one without `where` does no more than it ever did,
// since the values of a long file are read without notes.
template <bool TellsWhere>
bool Convert(const char* text, ConvertedNumber* number, NumberText* where) {
  while (IsConversionSpace(*text)) ++text;
  const char* const begin = text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (!IsDigit(*text)) return false;
  const char* const digits = text;

  constexpr uint64_t Largest = std::numeric_limits<uint64_t>::max();
  uint64_t accumulator = 0;
  for (; IsDigit(*text); ++text) {
    const unsigned digit = static_cast<unsigned>(*text - '0');
    // accumulator * 10 + digit exceeds the 64-bit maximum exactly when this holds. An overflow
    // skips RangeOf and gives a fixed value and range.
    if (accumulator > (Largest - digit) / 10) {
      *number = negative ? ConvertedNumber{0, NumberRange::Below} : ConvertedNumber{-1, NumberRange::Above};
      // End lies past every digit, including those left unread after the overflow.
      if constexpr (TellsWhere) *where = {begin, digits, PastDigits(text)};
      return true;
    }
    accumulator = accumulator * 10 + digit;
  }
  // Negation wraps modulo 2^64, and the low 32 bits are then read as signed: "-5" gives -5, while
  // "3000000000" gives -1294967296 with range Above.
  const uint64_t signedAccumulator = negative ? 0 - accumulator : accumulator;
  *number = {static_cast<int32_t>(static_cast<uint32_t>(signedAccumulator)), RangeOf(accumulator, negative)};
  if constexpr (TellsWhere) *where = {begin, digits, text};
  return true;
}

}  // namespace

bool ConvertNumber(const char* text, ConvertedNumber* number) { return Convert<false>(text, number, nullptr); }

bool ConvertNumber(const char* text, ConvertedNumber* number, NumberText* where) {
  return Convert<true>(text, number, where);
}
