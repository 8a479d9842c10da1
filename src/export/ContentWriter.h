#pragma once
// What fills an output file: the programs' writers hand their content over as a function of
// the open file, so that one function decides where the content goes.

#include <cstdio>
#include <functional>
#include <string>

// Writes the content into the open file; on failure returns false and says why.
using TContentWriter = std::function<bool(std::FILE* file, std::string& why)>;

// A writer of these bytes, as they stand; they must outlive it.
TContentWriter BytesWriter(const std::string& bytes);

// Has `write` fill `file` and flushes it; false with the reason in `why`.
bool WriteAndFlush(const TContentWriter& write, std::FILE* file, std::string& why);
