#pragma once

#include <string>

class TBitmap;

// Writes the bitmap as an 8-bit RGB PNG file. On failure returns false and says why in
// `error`.
bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error);
