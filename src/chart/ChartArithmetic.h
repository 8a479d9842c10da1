#pragma once
// The arithmetic that decides the chart's pixels: single-precision scales, products with
// them formed without loss and truncated toward zero, and 32-bit sums that wrap as the
// machine's do instead of overflowing.

#include <cstdint>
#include <limits>

// A whole number below 2^31 times a single needs 55 significant bits: more than a double has.
using Exact = long double;
static_assert(std::numeric_limits<Exact>::digits >= 64, "the chart needs a 64-bit significand");

// The quotient of two whole numbers rounded once to single precision; divisor not 0.
float SingleQuotient(int32_t dividend, int32_t divisor);

inline Exact Scaled(int32_t whole, float scale) { return static_cast<Exact>(whole) * scale; }

// Toward zero; a value beyond 32 bits gives INT32_MIN, as the processor's conversion does.
int32_t Truncated(Exact value);

int32_t Plus(int32_t a, int32_t b);
int32_t Minus(int32_t a, int32_t b);
