/*
 * Copies UTF-8 text to the Windows clipboard as UTF-16 in movable global memory, freeing that
 * memory itself only when the clipboard did not take it.
 */
#include "platform/win32/Clipboard.h"

#include <cstring>

#include "platform/Exception.h"
#include "platform/win32/WideText.h"

void PutOnClipboard(HWND owner, const std::string& text) {
  const std::wstring wide = WideText(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);  // with the closing NUL
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) throw Exception("No memory for the clipboard");
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);
  // Once it is set, the memory is the clipboard's.
  const bool put = OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  // Closing runs even after a failed open or set, before the throw.
  CloseClipboard();
  if (!put) {
    GlobalFree(memory);
    throw Exception("The clipboard cannot be opened: another program holds it");
  }
}
