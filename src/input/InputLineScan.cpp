#include "input/InputLineScan.h"

#include <cstring>

#include "input/InputLineReader.h"

int ScanInputLine(const char* line, int length, ConvertedNumber* values, int capacity) {
  // The line as a string of its own, so that no conversion reads past its end.
  char spaced[1 + MaxInputLine + 1] = {' '};
  std::memcpy(spaced + 1, line, static_cast<std::size_t>(length));

  int found = 0;
  for (const char* c = spaced; *c != '\0' && *c != ';' && found < capacity; ++c) {
    if (*c != ' ' || c[1] == ' ') continue;
    if (ConvertNumber(c + 1, &values[found])) ++found;
  }
  return found;
}
