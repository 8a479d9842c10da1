/*
 * Translates between FLTK key codes and the platform's TShortCut numbers both ways:
 * ShortCutOfEvent reads the current FLTK event's key and modifier state, and FltkShortCut builds
 * the code FLTK menus show beside an item.
 */
#include "platform/fltk/KeyShortCuts.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>

namespace {

constexpr TShortCut KeyMask = 0x00FF;
constexpr int FunctionKeys = 12;

// Letters come back upper case, and F1 to F12 follow KeyF1 in order: FL_F + 3 gives KeyF1 + 2
// (F3), while FL_F itself is no function key and falls to 0.
unsigned short PlatformKey(int key) {
  if (key >= 'a' && key <= 'z') return static_cast<unsigned short>(key - 'a' + 'A');
  if (key >= '0' && key <= '9') return static_cast<unsigned short>(key);
  if (key > FL_F && key <= FL_F + FunctionKeys) return static_cast<unsigned short>(KeyF1 + key - FL_F - 1);
  if (key == FL_Escape) return KeyEscape;
  if (key == FL_Menu) return KeyApps;
  return 0;
}

// The inverse of PlatformKey, lower-casing letters as FLTK numbers them; KeyF1 + 2 gives FL_F + 3.
int FltkKey(unsigned short key) {
  if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
  if (key >= '0' && key <= '9') return key;
  if (key >= KeyF1 && key < KeyF1 + FunctionKeys) return FL_F + 1 + key - KeyF1;
  if (key == KeyEscape) return FL_Escape;
  if (key == KeyApps) return FL_Menu;
  return 0;
}

}  // namespace

TShortCut ShortCutOfEvent() {
  const unsigned short key = PlatformKey(Fl::event_key());
  if (key == 0) return 0;
  const int state = Fl::event_state();
  TShortCut modifiers = 0;
  if (state & FL_SHIFT) modifiers |= scShift;
  if (state & FL_CTRL) modifiers |= scCtrl;
  if (state & FL_ALT) modifiers |= scAlt;
  return ShortCut(key, modifiers);
}

// FLTK's modifier bits are ORed onto the key code, so a shortcut whose key FltkKey does not know
// gives 0 whatever its modifiers.
int FltkShortCut(TShortCut shortCut) {
  const int key = FltkKey(shortCut & KeyMask);
  if (key == 0) return 0;
  int modifiers = 0;
  if (shortCut & scShift) modifiers |= FL_SHIFT;
  if (shortCut & scCtrl) modifiers |= FL_CTRL;
  if (shortCut & scAlt) modifiers |= FL_ALT;
  return key | modifiers;
}
