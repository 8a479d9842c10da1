/*
 * The first item with the key is found; a zero key matches nothing, so items without a key never
 * answer.
 */
#include "platform/PopupMenu.h"

int TPopupMenu::FindShortCut(TShortCut shortCut) const {
  if (shortCut == 0) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (Items[i].ShortCut == shortCut) return static_cast<int>(i);
  }
  return -1;
}
