/*
 * Drives a form with a two-item context menu through a recording backend. Each fixture test queues
 * keys, right clicks, text-window closes or plain callbacks. RunThenClose then queues the form's
 * close and runs the application loop. The checks read what the handlers noted in ran and what the
 * backend recorded: keys taken, menus shown, message boxes and its call log. SetUp sets the
 * backend before CreateForm, and TearDown destroys the components before detaching it, so every
 * test starts from a fresh form.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordingBackend.h"
#include "platform/Application.h"
#include "platform/MessageBoxFlags.h"
#include "platform/PopupMenu.h"

namespace {

// clang-format off
const TFormDescription MenuFormDescription = {
    "MenuForm", 0, 0, 208, 134, "MenuForm", 0, {1, 0, -11, "MS Sans Serif"}, false, "Closed", "Resized", 96, 13,
    {"Picture1", 0, 0, 200, 100, alClient},
};
// clang-format on

// A form with a context menu of two items, "Open" on Ctrl+O and "Fail" on F1, whose handlers
// note that they ran; "Fail" throws.
class TMenuForm : public TForm {
 public:
  // Bound by LoadDescription to the "Picture1" entry of the description, which aligns it to the
  // whole client area.
  TImage* Picture1;
  void Resized(TObject*) {}
  void Closed(TObject*, TCloseAction&) {}

  explicit TMenuForm(TComponent* owner) : TForm(owner) {
    // Each name in the description is bound to the member or handler paired with it here:
    // Picture1, Resized and Closed.
    LoadDescription(
        *this, MenuFormDescription,
        {{{"Picture1", &TMenuForm::Picture1}}, {{"Resized", &TMenuForm::Resized}}, {{"Closed", &TMenuForm::Closed}}});
    TMenuItem open;
    open.Caption = "Open";
    open.ShortCut = ShortCut('O', scCtrl);
    open.OnClick = [this](TObject*) { ran.push_back("Open"); };
    TMenuItem fail;
    fail.Caption = "Fail";
    fail.ShortCut = ShortCut(KeyF1, 0);
    // The handler notes its run before it throws, so a test can tell it ran even though the
    // exception goes on to the application's exception box.
    fail.OnClick = [this](TObject*) {
      ran.push_back("Fail");
      throw Exception("It failed");
    };
    menu.Items = {open, fail};
    // The form's menu is the member menu, so it lives exactly as long as the form.
    PopupMenu = &menu;
  }

  TPopupMenu menu;
  std::vector<std::string> ran;
  // Set by CreateForm in SetUp and cleared in TearDown; the tests reach the form only through it.
  static inline TMenuForm* Form = nullptr;
};

class PopupMenus : public testing::Test {
 protected:
  void SetUp() override {
    Application->SetBackend(&backend_);
    // The title becomes the caption of the exception box, as the test of the failing handler
    // expects.
    Application->Title = "Title";
    Application->CreateForm(TMenuForm::Form);
  }
  void TearDown() override {
    // Components go while the recording backend is still set; only then is it detached and the
    // static pointer cleared.
    Application->DestroyComponents();
    Application->SetBackend(nullptr);
    TMenuForm::Form = nullptr;
  }
  void RunThenClose() {
    // The close is queued after everything the test queued, so Run works through those first and
    // then ends.
    backend_.QueueClose(TMenuForm::Form);
    Application->Run();
  }

  RecordingBackend backend_;
};

// Function keys run on from KeyF1, so KeyF1 + 11 names F12. A zero short cut, and Ctrl with a key
// that has no name, both give empty text.
TEST(ShortCutText, NamesTheModifiersThenTheKey) {
  const std::vector<std::pair<TShortCut, std::string>> cases = {
      {ShortCut('O', scCtrl), "Ctrl+O"},
      {ShortCut(KeyF10, scShift), "Shift+F10"},
      {ShortCut(KeyF1, 0), "F1"},
      {ShortCut(KeyF1 + 11, 0), "F12"},
      {ShortCut('7', scCtrl | scAlt), "Ctrl+Alt+7"},
      {ShortCut(KeyApps, 0), "Menu"},
      {0, ""},
      {ShortCut(0x07, scCtrl), ""},
  };
  for (const auto& [shortCut, text] : cases) EXPECT_EQ(ShortCutToText(shortCut), text) << shortCut;
}

// Only exactly Ctrl+O matches Open: plain O, Ctrl+Shift+O and Escape are all left to the system,
// giving true then three falses. The markers around Ctrl+O show that a short cut that ran is
// followed by one repaint, and the log ends with the wake of the queued close.
TEST_F(PopupMenus, AnItemsKeyRunsItsHandlerAndRepaintsAndOtherKeysAreLeftToTheSystem) {
  backend_.Queue([this] { backend_.log.push_back("--"); });
  backend_.QueueKey(TMenuForm::Form, ShortCut('O', scCtrl));
  backend_.Queue([this] { backend_.log.push_back("--"); });
  backend_.QueueKey(TMenuForm::Form, ShortCut('O', 0));                 // without Ctrl
  backend_.QueueKey(TMenuForm::Form, ShortCut('O', scCtrl | scShift));  // with more than Ctrl
  backend_.QueueKey(TMenuForm::Form, ShortCut(KeyEscape, 0));
  RunThenClose();
  EXPECT_EQ(TMenuForm::Form->ran, std::vector<std::string>{"Open"});
  EXPECT_EQ(backend_.keysTaken, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(std::vector<std::string>(backend_.log.end() - 4, backend_.log.end()),
            (std::vector<std::string>{"--", "repaint without bitmap", "--", "wake"}));
}

// The Menu key and Shift+F10 open the menu from the keyboard, and a right click opens it at the
// pointer. Four menus are shown, but the last finds menuChoice cleared, so Open runs three times.
TEST_F(PopupMenus, TheMenuKeyShiftF10AndARightClickShowTheItemsAndRunTheChosenOne) {
  backend_.menuChoice = "Open";
  backend_.QueueKey(TMenuForm::Form, ShortCut(KeyApps, 0));
  backend_.QueueKey(TMenuForm::Form, ShortCut(KeyF10, scShift));
  backend_.QueueRightClick(TMenuForm::Form);
  backend_.Queue([this] { backend_.menuChoice.clear(); });  // Escape: nothing chosen
  backend_.QueueRightClick(TMenuForm::Form);
  RunThenClose();
  EXPECT_EQ(TMenuForm::Form->ran, (std::vector<std::string>{"Open", "Open", "Open"}));
  EXPECT_EQ(backend_.keysTaken, (std::vector<bool>{true, true}));
  ASSERT_EQ(backend_.menus.size(), 4u);
  EXPECT_EQ(backend_.menus[0][1].Caption, "Fail");
  EXPECT_EQ(backend_.menus[0][1].ShortCut, ShortCut(KeyF1, 0));
  std::vector<std::string> menuCalls;
  for (const std::string& call : backend_.log) {
    // rfind at position 0 only matches calls that start with "menu".
    if (call.rfind("menu", 0) == 0) menuCalls.push_back(call);
  }
  EXPECT_EQ(menuCalls, (std::vector<std::string>{"menu from keyboard", "menu from keyboard", "menu at pointer",
                                                 "menu at pointer"}));
}

// Reached both by F1 and by choosing Fail from the menu, the exception gives one box each. Each
// box holds the message with a full stop, the application title, and OK with a stop icon, and the
// loop goes on to the queued close.
TEST_F(PopupMenus, AHandlerThatFailsIsShownInTheExceptionBoxAndTheWindowGoesOn) {
  backend_.menuChoice = "Fail";
  backend_.QueueKey(TMenuForm::Form, ShortCut(KeyF1, 0));
  backend_.QueueRightClick(TMenuForm::Form);
  RunThenClose();
  EXPECT_EQ(TMenuForm::Form->ran, (std::vector<std::string>{"Fail", "Fail"}));
  EXPECT_EQ(backend_.shown, (std::vector<MessageBoxCall>(2, {"It failed.", "Title", MB_OK | MB_ICONSTOP})));
}

// OnShortCut sees each short cut before the items do. It takes Ctrl+O, so Open never runs, and
// leaves F1 to run Fail. Shift+F10 opens the menu and never reaches it.
TEST_F(PopupMenus, OnShortCutSeesTheKeyFirstAndMayTakeIt) {
  std::vector<TShortCut> seen;
  TMenuForm::Form->OnShortCut = [&seen](TObject*, TShortCut key, bool& handled) {
    seen.push_back(key);
    handled = key == ShortCut('O', scCtrl);
  };
  backend_.QueueKey(TMenuForm::Form, ShortCut('O', scCtrl));      // taken before the item's key
  backend_.QueueKey(TMenuForm::Form, ShortCut(KeyF1, 0));         // not taken: the item runs
  backend_.QueueKey(TMenuForm::Form, ShortCut(KeyF10, scShift));  // the menu, not a short cut
  RunThenClose();
  EXPECT_EQ(seen, (std::vector<TShortCut>{ShortCut('O', scCtrl), ShortCut(KeyF1, 0)}));
  EXPECT_EQ(TMenuForm::Form->ran, std::vector<std::string>{"Fail"});
}

TEST_F(PopupMenus, AFormWithoutAMenuShowsNoneAndTakesNoKey) {
  // With no menu, the right click shows nothing and Ctrl+O is left to the system.
  TMenuForm::Form->PopupMenu = nullptr;
  backend_.QueueRightClick(TMenuForm::Form);
  backend_.QueueKey(TMenuForm::Form, ShortCut('O', scCtrl));
  RunThenClose();
  EXPECT_TRUE(backend_.menus.empty());
  EXPECT_EQ(backend_.keysTaken, std::vector<bool>{false});
}

TEST_F(PopupMenus, TheTextWindowsCloseByTheUserReachesTheForm) {
  int closes = 0;
  // QueueTextWindowClose acts as the user closing the text window, which must reach the form's
  // handler exactly once.
  TMenuForm::Form->OnTextWindowClose = [&closes](TObject*) { ++closes; };
  backend_.QueueTextWindowClose(TMenuForm::Form);
  RunThenClose();
  EXPECT_EQ(closes, 1);
}

}  // namespace
