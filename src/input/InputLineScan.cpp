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

int ScanInputLine(const char* line, int length, int32_t* values, int capacity) {
  char spaced[1 + MaxInputLine + 1] = {' '};
  std::memcpy(spaced + 1, line, static_cast<std::size_t>(length));

  int found = 0;
  for (const char* c = spaced; *c != '\0' && *c != ';' && found < capacity; ++c) {
    if (*c != ' ' || c[1] == ' ') continue;
    if (ConvertNumber(c + 1, &values[found])) ++found;
  }
  return found;
}
