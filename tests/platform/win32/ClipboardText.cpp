// Prints the Unicode text on the Windows clipboard as UTF-8, byte for byte, for the Wine
// tests, which read what the program put there; prints nothing and ends with 1 when the
// clipboard holds no text.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/WideText.h"

int main() {
  if (!OpenClipboard(nullptr)) return 1;
  std::wstring text;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* characters = data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (characters != nullptr) {
    text = characters;
    GlobalUnlock(data);
  }
  CloseClipboard();
  if (characters == nullptr) return 1;
  _setmode(_fileno(stdout), _O_BINARY);  // a line end stays LF
  const std::string utf8 = Utf8Text(text);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  return 0;
}
