#pragma once
// A context menu of a form: a list of items, each with its caption, its key and the handler
// that runs when it is chosen from the menu or its key is pressed in the form's window. The
// backend shows the items; the form runs the handlers.

#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/ShortCut.h"

struct TMenuItem {
  std::string Caption;     // UTF-8
  TShortCut ShortCut = 0;  // 0: none
  bool CheckItem = false;  // shows whether it is Checked
  bool Checked = false;
  bool StartsGroup = false;  // a separator line above it
  TNotifyEvent OnClick;
};

class TPopupMenu {
 public:
  std::vector<TMenuItem> Items;

  // The index of the item with this key, or -1.
  int FindShortCut(TShortCut shortCut) const;
};
