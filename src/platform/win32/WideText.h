#pragma once
// The program's texts are UTF-8; the Windows API takes and gives UTF-16.

#include <string>

std::wstring WideText(const std::string& text);
std::string Utf8Text(const std::wstring& text);
