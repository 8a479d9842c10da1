#pragma once
// The system's clipboard, as text.

#include <windows.h>

#include <string>

// Puts the text (UTF-8) on the clipboard as Unicode text, in place of what was there;
// `owner` is the window that puts it there. An Exception when the clipboard cannot be had.
void PutOnClipboard(HWND owner, const std::string& text);
