#include <string>

#include "platform/PopupMenu.h"
#include "platform/ShortCut.h"
#include "platform/win32/WideText.h"

// After the program's own headers: <windows.h>, which it includes, makes macros of names they use.
#include "platform/win32/ContextMenu.h"

int ShowContextMenu(HWND window, const std::vector<TMenuItem>& items, bool fromKeyboard) {
  const HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TMenuItem& item = items[i];
    if (item.StartsGroup) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    // A tab sets the key apart: Windows shows what follows it right-aligned.
    const std::string key = ShortCutToText(item.ShortCut);
    const std::wstring text = WideText(key.empty() ? item.Caption : item.Caption + "\t" + key);
    const UINT checked = item.CheckItem && item.Checked ? MF_CHECKED : MF_UNCHECKED;
    AppendMenuW(menu, MF_STRING | checked, i + 1, text.c_str());  // 0 is no choice
  }
  POINT at{0, 0};
  if (fromKeyboard) {
    ClientToScreen(window, &at);
  } else {
    GetCursorPos(&at);
  }
  const int chosen = static_cast<int>(
      TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, window, nullptr));
  DestroyMenu(menu);
  return chosen - 1;
}
