#pragma once
// The context menu of a window: the items, with their keys right of their captions, shown
// where the user asked for it; the chosen item is returned, not run.

#include <windows.h>

#include <vector>

struct TMenuItem;

// At the mouse pointer, or asked from the keyboard at the top-left corner of the window's
// client area. The index of the chosen item, or -1 when the menu was left without a choice.
int ShowContextMenu(HWND window, const std::vector<TMenuItem>& items, bool fromKeyboard);
