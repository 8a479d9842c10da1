#pragma once

#include <string>

class TBitmap;

// Writes the bitmap as an 8-bit RGB PNG file where `path` names (see WriteOutputFile): a file
// is written into a new one beside it that then replaces it whole, so that it is never left
// half-written. A file there keeps its permissions; where `path` is a symbolic link, the file
// it names is replaced and the link stays. On failure `path` is as it was, nothing is left
// beside it, and `error` says why.
bool WritePng(const TBitmap& bitmap, const std::string& path, std::string& error);
