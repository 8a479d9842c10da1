#pragma once
// A text written to a stream as its bytes, as files, pipes and terminals take it.

#include <cstdio>
#include <string>

// Writes the bytes of `text` to `stream` and flushes it; false with the system's reason in
// `why`.
bool WriteStreamBytes(std::FILE* stream, const std::string& text, std::string& why);
