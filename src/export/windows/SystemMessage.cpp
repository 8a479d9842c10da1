/*
 * Asks FormatMessageW for the system's text of a code, trims trailing line breaks and full stops,
 * and converts it to UTF-8.
 */
#include "export/windows/SystemMessage.h"

#include <filesystem>

std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.')) {
    message.pop_back();
  }
  // With no system text, the bare code number is returned instead.
  if (message.empty()) return "error " + std::to_string(code);
  return std::filesystem::path(message).u8string();
}
