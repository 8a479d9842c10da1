/*
 * The low byte names the key and the high bits add prefixes in the order Ctrl, Shift, Alt.
 */
#include "platform/ShortCut.h"

namespace {

constexpr TShortCut KeyMask = 0x00FF;

std::string KeyName(unsigned short key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  if (key >= KeyF1 && key < KeyF1 + 12) return "F" + std::to_string(key - KeyF1 + 1);
  if (key == KeyEscape) return "Esc";
  if (key == KeyApps) return "Menu";
  return "";
}

}  // namespace

std::string ShortCutToText(TShortCut shortCut) {
  // ShortCut(KeyF10, scShift) is 0x2079: its low byte 0x79 gives "F10", and the text is
  // "Shift+F10". A key without a name gives empty text, whatever modifiers are held.
  const std::string key = KeyName(shortCut & KeyMask);
  if (key.empty()) return "";
  std::string text;
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scAlt) text += "Alt+";
  return text + key;
}
