/*
 * Builds the context menu from one table of rows, each giving caption, shortcut, group start,
 * command and an optional reader of its check state. Every click goes through RunCommand, which
 * refreshes all check marks afterwards, since a command may change any flag. ShowMenuCheckMarks
 * sets marks by index into Menu.Items, so it needs BindChartMenu to have filled them in MenuRows
 * order.
 */
#include "app/ChartMenu.h"

#include <iterator>

#include "app/ChartCommands.h"
#include "app/ChartMenuState.h"
#include "app/ChartSaving.h"
#include "app/ExplanationWindow.h"
#include "app/Lumivor_U.h"
#include "app/WindowChartView.h"
#include "export/Texts.h"
#include "platform/Application.h"

namespace {

struct TMenuRow {
  TTextId Caption;
  TShortCut Key;
  bool StartsGroup;
  void (*Run)(TForm1& form);
  bool (*Checked)();  // null for an item that is not a check item
};

// The menu, an item per row, in order.
constexpr TMenuRow MenuRows[] = {
    {TTextId::MenuOpen, ShortCut('O', scCtrl), false, OpenDataFile, nullptr},
    {TTextId::MenuSaveChart, ShortCut('S', scCtrl), false, SaveChart, nullptr},
    {TTextId::MenuCopy, ShortCut('C', scCtrl), false, CopySchedule, nullptr},
    {TTextId::MenuExplain, ShortCut(KeyF1, 0), false, ShowExplanation, nullptr},
    {TTextId::MenuHighContrast, 0, true, ToggleHighContrast, [] { return ChartMenuState.HighContrast; }},
    {TTextId::MenuReadableChart, ShortCut('R', scCtrl), false, ToggleReadableChart, ChartIsReadable},
    {TTextId::MenuAbout, 0, true, ShowAbout, nullptr},
};

// Ctrl+W has no menu row: the form's OnShortCut handler catches it instead.
constexpr TShortCut CloseKey = ShortCut('W', scCtrl);

// Once the program is ending nothing runs: FormClose has released the schedule for good.
void RunCommand(TForm1& form, const TMenuRow& row) {
  if (Application->QuitRequested()) return;
  row.Run(form);
  ShowMenuCheckMarks();
}

}  // namespace

void BindChartMenu(TForm1& form) {
  // Reset first, so a second binding keeps neither the old items nor the old flags; captions are
  // made once, in the language chosen here.
  ChartMenuState = TChartMenuState{};
  ChartMenuState.Language = UserLanguage();
  for (const TMenuRow& row : MenuRows) {
    TMenuItem item;
    item.Caption = Text(row.Caption, ChartMenuState.Language);
    item.ShortCut = row.Key;
    item.CheckItem = row.Checked != nullptr;
    item.StartsGroup = row.StartsGroup;
    // The row is taken by reference from the static MenuRows, which lasts as long as the program.
    item.OnClick = [&form, &row](TObject*) { RunCommand(form, row); };
    ChartMenuState.Menu.Items.push_back(item);
  }
  ShowMenuCheckMarks();
  form.PopupMenu = &ChartMenuState.Menu;
  form.OnShortCut = [&form](TObject*, TShortCut key, bool& handled) {
    // Only CloseKey is claimed; any other key leaves handled as it was.
    if (key != CloseKey) return;
    handled = true;
    form.Close();
  };
  form.OnTextWindowClose = [](TObject*) { ExplanationClosed(); };
}

void ShowMenuCheckMarks() {
  // Index i matches the menu item because BindChartMenu pushed one item per row, in the same
  // order.
  for (std::size_t i = 0; i < std::size(MenuRows); ++i) {
    if (MenuRows[i].Checked != nullptr) ChartMenuState.Menu.Items[i].Checked = MenuRows[i].Checked();
  }
}
