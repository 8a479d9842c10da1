#include "input/InputLineScan.h"

#include <cstring>

#include "input/SourceLineReader.h"

namespace {

bool IsConversionSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ConvertNumber(const char* text, int32_t* value) {
  while (IsConversionSpace(*text)) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (!IsDigit(*text)) return false;

  constexpr uint64_t Largest = ~uint64_t{0};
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

namespace {

// The scan ends at the line's first semicolon or NUL: its length up to there, found at once
// rather than tested at every character, since most lines of a long file are comments.
std::size_t ScannedLength(const char* line, std::size_t length) {
  if (length == 0 || line[0] == ';') return 0;  // a comment line, without a call
  if (const void* semicolon = std::memchr(line, ';', length)) length = static_cast<const char*>(semicolon) - line;
  if (const void* nul = std::memchr(line, '\0', length)) length = static_cast<const char*>(nul) - line;
  return length;
}

// What ConvertNumber needs after its optional white space: a sign or a digit.
bool MayStartNumber(char c) { return IsDigit(c) || c == '-' || c == '+' || IsConversionSpace(c); }

}  // namespace

int ScanInputLine(const char* line, int length, int32_t* values, int capacity) {
  // Only the part before the end is copied, behind the space put in front of every line;
  // a conversion stops at the NUL after it as it would at the semicolon or NUL it stands for.
  const std::size_t scanned = ScannedLength(line, static_cast<std::size_t>(length));
  char spaced[1 + MaxInputLine + 1];
  spaced[0] = ' ';
  std::memcpy(spaced + 1, line, scanned);
  spaced[1 + scanned] = '\0';

  int found = 0;
  for (const char* c = spaced; *c != '\0' && found < capacity; ++c) {
    if (*c != ' ' || c[1] == ' ' || !MayStartNumber(c[1])) continue;
    if (ConvertNumber(c + 1, &values[found])) ++found;
  }
  return found;
}
