#pragma once
// The UTF-8 that a table's text is held in: telling well-formed text, walking it by code
// points and writing them.

#include <cstddef>
#include <string>
#include <string_view>

// The offset of the first byte of `text` that begins no well-formed UTF-8 sequence (an
// overlong form, a surrogate or a code point past U+10FFFF is none); the text's size when
// every byte does.
std::size_t FirstNonUtf8Byte(std::string_view text);

// The code point that starts at `position` in well-formed `text`; moves `position` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);

void AppendUtf8(std::string& text, char32_t codePoint);
