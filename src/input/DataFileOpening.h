#pragma once
// Opens the data file. Only a regular file is one: a FIFO would hold the program at its start
// until someone writes to it, and a device such as /dev/zero would be read for ever. Standard
// input, which someone has chosen to give, may also be a terminal or a pipe.

#include <cstdio>
#include <string>

// Opens the regular file at `path` for reading, through any symbolic links; null when there
// is none there or it cannot be opened.
std::FILE* OpenDataFile(const std::string& path);

// Whether standard input is a data file: a folder, or a device other than a terminal, is none.
bool StandardInputIsDataFile();
