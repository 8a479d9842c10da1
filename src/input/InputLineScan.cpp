#include "input/InputLineScan.h"

#include <cstring>

#include "input/InputLineReader.h"

namespace {

// One body for both scans: the one without places does no more than it ever did, since the
// lines of a long file are scanned without notes.
template <bool TellsPlaces>
int Scan(const char* line, int length, ConvertedNumber* values, int capacity, ScanPlaces* places) {
  // The line as a string of its own, so that no conversion reads past its end.
  char spaced[1 + MaxInputLine + 1] = {' '};
  std::memcpy(spaced + 1, line, static_cast<std::size_t>(length));
  const char* const text = spaced + 1;

  int found = 0;
  const char* c = spaced;
  for (; *c != '\0' && *c != ';' && found < capacity; ++c) {
    if (*c != ' ' || c[1] == ' ') continue;
    if constexpr (TellsPlaces) {
      NumberText written;
      if (!ConvertNumber(c + 1, &values[found], &written)) continue;
      places->values[found] = {static_cast<int>(written.begin - text), static_cast<int>(written.digits - text),
                               static_cast<int>(written.end - text)};
      ++found;
    } else {
      if (ConvertNumber(c + 1, &values[found])) ++found;
    }
  }
  if constexpr (TellsPlaces) {
    places->stop = found > 0 && found == capacity ? places->values[found - 1].end : static_cast<int>(c - text);
  }
  return found;
}

}  // namespace

int ScanInputLine(const char* line, int length, ConvertedNumber* values, int capacity) {
  return Scan<false>(line, length, values, capacity, nullptr);
}

int ScanInputLine(const char* line, int length, ConvertedNumber* values, int capacity, ScanPlaces* places) {
  return Scan<true>(line, length, values, capacity, places);
}
