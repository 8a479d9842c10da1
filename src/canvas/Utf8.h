#pragma once

#include <cstddef>
#include <string>

// The code point that starts at `position` in UTF-8 `text`; moves `position` past it.
// A byte that does not start a well-formed sequence reads as U+FFFD and is skipped alone.
char32_t NextCodePoint(const std::string& text, std::size_t& position);
