#pragma once
// Pixels read off a window or out of a PNG file, to compare them.

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows from the top
  bool operator==(const Picture& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }
};

// Reads a PNG file, such as one that lumivor-report wrote.
Picture ReadPng(const std::string& path);
