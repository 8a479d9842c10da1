#pragma once

#include <cstdio>
#include <string>

// The data file at `path`: a regular file opened for reading, or null: refuses folders,
// FIFOs and devices, and an empty path.
std::FILE* OpenDataFile(const std::string& path);
