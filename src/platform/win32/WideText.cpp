/*
 * Converts between UTF-8 and UTF-16, calling the system twice each way: once for the length, once
 * to fill a string of exactly that length.
 */
#include "platform/win32/WideText.h"

#include <windows.h>

// A byte that is not well-formed UTF-8 becomes U+FFFD, as the canvas reads it too.
std::wstring WideText(const std::string& text) {
  // A zero-length input makes the conversion call fail, so empty text returns here.
  if (text.empty()) return std::wstring();
  // The length is given explicitly, so no terminator is counted and embedded null characters are
  // kept.
  const int size = static_cast<int>(text.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Utf8Text(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  std::string narrow(
      static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
  return narrow;
}
