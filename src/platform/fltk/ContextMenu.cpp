#include "platform/fltk/ContextMenu.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include <cmath>
#include <string>

#include "platform/PopupMenu.h"
#include "platform/fltk/KeyShortCuts.h"

namespace {

// Where a menu asked from the keyboard opens, in pixels at a scale of 1.
constexpr int KeyboardMenuOffset = 4;

// FLTK 1.3 draws a check item's box before its caption but leaves the box out when it sizes
// the menu, so that the widest check item's caption runs into its key: the caption is given
// trailing spaces as wide as the box and the gap after it.
std::string CaptionWithRoomForItsBox(const std::string& caption, const Fl_Menu_Button& style) {
  fl_font(style.textfont(), style.textsize());
  const int spaces = static_cast<int>(std::ceil((FL_NORMAL_SIZE + 3) / fl_width(' ')));
  return caption + std::string(spaces, ' ');
}

}  // namespace

int ShowContextMenu(const std::vector<TMenuItem>& items, bool fromKeyboard, int scale) {
  // The menu takes its font and size from a menu widget; this one is never shown.
  Fl_Group* const current = Fl_Group::current();
  Fl_Group::current(nullptr);
  Fl_Menu_Button style(0, 0, 0, 0);
  Fl_Group::current(current);
  style.textsize(FL_NORMAL_SIZE * scale);

  std::vector<std::string> captions;
  for (const TMenuItem& item : items) {
    captions.push_back(item.CheckItem ? CaptionWithRoomForItsBox(item.Caption, style) : item.Caption);
  }
  std::vector<Fl_Menu_Item> menu(items.size() + 1);  // value-initialised: the last one ends the menu
  for (std::size_t i = 0; i < items.size(); ++i) {
    Fl_Menu_Item& entry = menu[i];
    entry.text = captions[i].c_str();
    entry.shortcut_ = FltkShortCut(items[i].ShortCut);
    if (items[i].CheckItem) entry.flags |= FL_MENU_TOGGLE | (items[i].Checked ? FL_MENU_VALUE : 0);
    if (i + 1 < items.size() && items[i + 1].StartsGroup) entry.flags |= FL_MENU_DIVIDER;
  }
  const int x = fromKeyboard ? KeyboardMenuOffset * scale : Fl::event_x();
  const int y = fromKeyboard ? KeyboardMenuOffset * scale : Fl::event_y();
  const Fl_Menu_Item* chosen = menu[0].popup(x, y, nullptr, nullptr, &style);
  return chosen != nullptr ? static_cast<int>(chosen - menu.data()) : -1;
}
