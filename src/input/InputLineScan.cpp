#include "input/InputLineScan.h"

#include <cstring>

#include "input/LineClasses.h"

namespace {

bool IsConversionSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The classes of line[start, start + 16) cut to the line, whose `length` is at least 1: a
// last chunk shorter than sixteen is classified where the line's last sixteen stand, or, in
// a shorter line, from a copy.
ChunkClasses ClassesAt(const char* line, int length, int start) {
  const int count = length - start;
  if (count >= ChunkLength) return ClassifyChunk(line + start, start == 0);
  ChunkClasses classes;
  if (length >= ChunkLength) {
    const int seen = ChunkLength - count;
    classes = ClassifyChunk(line + length - ChunkLength, false);
    classes.candidates >>= seen;
    classes.ends >>= seen;
    return classes;
  }
  char padded[ChunkLength] = {};
  std::memcpy(padded, line, static_cast<std::size_t>(count));
  classes = ClassifyChunk(padded, true);
  classes.ends &= (uint32_t{1} << count) - 1;  // the padding is no end
  return classes;
}

}  // namespace

bool ConvertNumber(const char* text, const char* end, int32_t* value) {
  while (text < end && IsConversionSpace(*text)) ++text;
  const bool negative = text < end && *text == '-';
  if (text < end && (*text == '-' || *text == '+')) ++text;
  if (text == end || !IsDigit(*text)) return false;

  constexpr uint64_t Largest = ~uint64_t{0};
  uint64_t accumulator = 0;
  for (; text < end && IsDigit(*text); ++text) {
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

// A conversion is tried only where a space stands before a character that may start one,
// the space put in front of the line standing before its first. A conversion stops at the
// semicolon or NUL that ends the scan as it would at the line's end, so only the starts
// behind it need leaving out.
int ScanForValues(const char* line, int length, int32_t* values, int capacity) {
  int found = 0;
  for (int start = 0; start < length && found < capacity; start += ChunkLength) {
    const ChunkClasses classes = ClassesAt(line, length, start);
    if ((classes.candidates | classes.ends) == 0) continue;
    uint32_t candidates = classes.candidates;
    if (classes.ends != 0) candidates &= (classes.ends & (0u - classes.ends)) - 1;
    for (; candidates != 0 && found < capacity; candidates &= candidates - 1) {
      const int position = start + __builtin_ctz(candidates);
      if (ConvertNumber(line + position, line + length, &values[found])) ++found;
    }
    if (classes.ends != 0) break;
  }
  return found;
}
