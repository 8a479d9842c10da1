#pragma once
// The 48-pixel PNG of the program's icon, built into the program from packaging/icons.

#include <cstddef>

extern const unsigned char ProgramIconPng[];
extern const std::size_t ProgramIconPngSize;
