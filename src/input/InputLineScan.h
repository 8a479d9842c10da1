#pragma once
// Finds the values of one input line. A space is put in front of the line; a number is
// converted after every space that does not stand before another, until a semicolon, a NUL
// or the line's end.

#include "input/NumberConversion.h"

// Scans the `length` characters of `line` (at most MaxInputLine) and stores its values in
// order, stopping once `capacity` have been found. Returns how many were stored.
int ScanInputLine(const char* line, int length, ConvertedNumber* values, int capacity);
