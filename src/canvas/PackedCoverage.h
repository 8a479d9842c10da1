#pragma once
// Glyph coverage packed small, so that a face's table at every scale of a screen fits into
// the page: each pixel's coverage rounded to one of 16 levels, each row kept as its change
// from the row above (none along a stem or in the blank around a glyph), and runs of pixels
// without change counted.
//
// The packed bytes are a string of nibbles, the high one of each byte first. A nibble d from
// 1 to 15 is one pixel: the level of the pixel above it (0 above the first row) plus d,
// modulo 16. A nibble 0 and the nibble n after it are the next n + 1 pixels, each at the
// level of the pixel above it. A level l is the coverage 17 · l.

#include <cstdint>
#include <vector>

// `coverage` of `width` pixels a row, packed; the last byte ends in 0 where half of it is
// left.
std::vector<uint8_t> PackedCoverage(const std::vector<uint8_t>& coverage, int width);

// The coverage of `width` × `rows` pixels, row by row, that `packed` holds.
std::vector<uint8_t> UnpackedCoverage(const uint8_t* packed, int width, int rows);
