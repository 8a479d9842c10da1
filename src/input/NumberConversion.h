#pragma once
// Converts a number written in the data file into the 32 bits that the part table keeps,
// and tells whether the number as written lies within them.

#include <cstdint>

// Where a number as written lies against the range of a signed 32-bit time.
enum class NumberRange { Below, Inside, Above };

struct ConvertedNumber {
  int32_t value;
  NumberRange range;
};

// Where a converted number was written: from its sign (its first digit when it has none), its
// first digit, and past its last digit, also past the digits that an overflow left unread.
struct NumberText {
  const char* begin;
  const char* digits;
  const char* end;
};

// Converts the number at the start of the string `text`: white space (' ' and '\t' to '\r'),
// an optional sign and at least one digit, the digits gathered as acc * 10 + digit in an
// unsigned 64-bit accumulator. The value is the accumulator, negated for a minus sign, read
// back as its low 32 bits; an accumulator that overflows ends the conversion and gives -1
// above the range, or 0 below it with a minus sign. False when no digit follows.
bool ConvertNumber(const char* text, ConvertedNumber* number);

// The same conversion, which also tells where the number was written.
bool ConvertNumber(const char* text, ConvertedNumber* number, NumberText* where);
