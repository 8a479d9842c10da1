#pragma once
// What lumivor-report prints, written whole to standard output or standard error: UTF-8,
// lines ending in a line feed alone; a Windows console is given its characters instead, which
// it shows whatever its code page. Defined by the file of this system in posix/ or windows/.

#include <cstdio>
#include <string>

// Writes `text` to `stream` and flushes it, so that a full disk or a closed pipe is seen at
// once; false with the system's reason in `why`.
bool WriteStreamText(std::FILE* stream, const std::string& text, std::string& why);
