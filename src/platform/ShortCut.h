#pragma once
// A key with the modifier keys held down, in one number as the menus show and the forms
// compare it. Key codes are those of Windows' virtual keys, so that its backend passes them
// on as they come; a letter or a digit is its capital ASCII code.

#include <string>

using TShortCut = unsigned short;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

constexpr unsigned short KeyEscape = 0x1B;
constexpr unsigned short KeyApps = 0x5D;  // the Menu key, which opens a context menu
constexpr unsigned short KeyF1 = 0x70;    // F2 to F12 follow it
constexpr unsigned short KeyF10 = KeyF1 + 9;

constexpr TShortCut ShortCut(unsigned short key, TShortCut modifiers) {
  return static_cast<TShortCut>(key | modifiers);
}

// As a menu shows it beside an item: "Ctrl+O", "Shift+F10", "F1"; empty for 0 (no key).
std::string ShortCutToText(TShortCut shortCut);
