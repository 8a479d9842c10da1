#pragma once
// Opens the data file. Only a regular file is one: a FIFO would hold the program at its start
// until someone writes to it, and a device such as /dev/zero would be read for ever.

#include <cstdio>
#include <string>

// Opens the regular file at `path` for reading, through any symbolic links; null when there
// is none there or it cannot be opened.
std::FILE* OpenDataFile(const std::string& path);
