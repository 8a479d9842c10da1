#pragma once
// Finds the values of one input line. A value is a signed decimal number that stands right
// after a space (one is put in front of the line); a semicolon or a NUL ends the line.

#include <cstdint>

// Converts the number that starts at `text` after optional white space, reading no further
// than `end`: an optional sign and at least one digit, gathered in an unsigned 64-bit
// accumulator and read back as its low 32 bits. An accumulator that overflows gives -1, or 0
// with a minus sign. False when no digit follows.
bool ConvertNumber(const char* text, const char* end, int32_t* value);

// Scans the `length` characters of `line` (at most 78) and stores its values in order,
// stopping once `capacity` have been found. Returns how many were stored.
int ScanForValues(const char* line, int length, int32_t* values, int capacity);

// The same, with a comment line, the commonest kind, passed over without a call.
inline int ScanInputLine(const char* line, int length, int32_t* values, int capacity) {
  return length == 0 || line[0] == ';' ? 0 : ScanForValues(line, length, values, capacity);
}
