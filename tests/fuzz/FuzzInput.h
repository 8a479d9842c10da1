#pragma once
// What one fuzz input stands for: a source data file and the size of the window's client
// area that the chart is drawn at. An input that opens with a line "<width>x<height>"
// takes its size from there and the rest is the file; any other input is the file as a
// whole, drawn on a small picture.
//
// Sides go up to a few thousand pixels, but a picture's area is held to MaxFuzzArea by
// lowering its height: painting costs time per pixel, and the fuzzer must try millions of
// inputs.

#include <cstddef>
#include <cstdint>

constexpr int MaxFuzzSide = 4096;
constexpr int MaxFuzzArea = 1 << 16;

struct FuzzInput {
  int Width;
  int Height;
  const uint8_t* File;
  std::size_t FileSize;
};

FuzzInput SplitFuzzInput(const uint8_t* data, std::size_t size);
