#pragma once
// Finds the values of one input line. A space is put in front of the line; a number is
// converted after every space that does not stand before another, until a semicolon, a NUL
// or the line's end.

#include "input/NumberConversion.h"

// Where a value was written in the input line, as offsets into it from 0: its sign (its
// first digit when it has none), its first digit, and past its last digit.
struct ValuePlace {
  int begin;
  int digits;
  int end;
};

// Where a scan found its values, one place per value, and where it stopped: at its semicolon
// or NUL, at the line's end, or past the digits of the last value it had room for.
struct ScanPlaces {
  ValuePlace* values;
  int stop;
};

// Scans the `length` characters of `line` (at most MaxInputLine) and stores its values in
// order, stopping once `capacity` have been found. Returns how many were stored.
int ScanInputLine(const char* line, int length, ConvertedNumber* values, int capacity);

// The same scan, which also tells where it found its values: `places` has room for
// `capacity` of them.
int ScanInputLine(const char* line, int length, ConvertedNumber* values, int capacity, ScanPlaces* places);
