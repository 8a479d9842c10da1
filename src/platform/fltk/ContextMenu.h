#pragma once

#include <vector>

struct TMenuItem;

// Shows the items as a pop-up menu at the position of the event being handled, or asked from
// the keyboard at the top-left corner of that event's window, its texts `scale` times the
// usual size; returns the index of the item chosen, or -1 for none.
int ShowContextMenu(const std::vector<TMenuItem>& items, bool fromKeyboard, int scale);
