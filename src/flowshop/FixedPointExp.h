#pragma once
// e to the power −x in fixed point, in integers alone: the search accepts a worse order with
// that chance, and the C library's exp differs in its last digit between systems, which would
// make a seed give different orders on each.

#include <cstdint>

// Fixed-point numbers here have 32 binary places: the number v stands for v / 2^32.
constexpr uint64_t FixedPointOne = uint64_t{1} << 32;

// a · b / d with 32 binary places, rounded down, by long division so that no product
// overflows. Needs a < d < 2^62 and b < 2^31.
uint64_t FixedPointRatio(uint64_t a, uint64_t b, uint64_t d);

// e^(−x) with 32 binary places, for x with 32 binary places: within 4 / 2^32 of the exact
// value, FixedPointOne for x = 0, and 0 once x reaches 23, where e^(−x) · 2^32 is below ½.
uint64_t FixedPointExpOfNegative(uint64_t x);
