#pragma once
// A window system that shows nothing: it records what the application asks of it, and plays
// back the events a test has queued (size changes, close requests, changes of the followed
// file, drops, keys, right clicks) when the message loop asks for them. Its menus, file
// dialogs, folders, clipboard and text window answer as the test has set them. Work posted to
// the window's thread, from any thread, waits until the test runs it; none runs once the
// window has been destroyed.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/PopupMenu.h"

struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned flags;
  bool operator==(const MessageBoxCall& other) const {
    return text == other.text && caption == other.caption && flags == other.flags;
  }
};

// The form's text window as it stands.
struct TextWindowState {
  bool shown = false;
  std::string title;
  std::string text;
};

class RecordingBackend : public TBackend {
 public:
  void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
    shown.push_back({text, caption, flags});
    log.push_back("box " + text);
    deepestBoxes = std::max(deepestBoxes, ++openBoxes);
    // What the box's own loop handles while it is open, once.
    if (duringMessageBox) std::exchange(duringMessageBox, nullptr)();
    --openBoxes;
  }
  void CreateWindow(TForm& form) override {
    log.push_back("create " + form.Caption);
    const std::lock_guard<std::mutex> lock(postedMutex_);
    windowOpen_ = true;
    postedCount_ = 0;
  }
  // Like a real window, the first showing brings the first size notification.
  void ShowWindow(TForm& form) override {
    log.push_back("show");
    form.SizeChanged(form.ClientWidth(), form.ClientHeight());
  }
  void Repaint(TForm& form) override {
    const TBitmap* bitmap = form.ClientImage()->Picture();
    log.push_back(bitmap ? "repaint " + std::to_string(bitmap->Width()) + "x" + std::to_string(bitmap->Height())
                         : "repaint without bitmap");
  }
  void DestroyWindow(TForm&) override {
    log.push_back("destroy");
    const std::lock_guard<std::mutex> lock(postedMutex_);
    windowOpen_ = false;
    posted_.clear();
  }
  void FollowFile(TForm&, const std::string& path) override {
    if (beforeFollowing) std::exchange(beforeFollowing, nullptr)();
    followed.push_back(path);
  }

  // Plays back every queued event, as one wake-up of the loop would; with none queued the
  // loop would wait forever, which a test must not do.
  void HandleEvents() override {
    if (events_.empty()) throw std::logic_error("the message loop would wait for an event that never comes");
    std::vector<std::function<void()>> batch;
    batch.swap(events_);
    for (const auto& event : batch) event();
  }
  void Wake() override { log.push_back("wake"); }
  void PostToWindowThread(TForm&, std::function<void()> work) override {
    const std::lock_guard<std::mutex> lock(postedMutex_);
    if (!windowOpen_) return;
    posted_.push_back(std::move(work));
    ++postedCount_;
    postedChanged_.notify_all();
  }

  // Waits until `count` works in all have been posted since the window was made; a minute
  // short of them is a failure.
  void WaitForPosted(int count) {
    std::unique_lock<std::mutex> lock(postedMutex_);
    if (!postedChanged_.wait_for(lock, std::chrono::minutes(1), [this, count] { return postedCount_ >= count; })) {
      throw std::logic_error("less work was posted to the window's thread than awaited");
    }
  }
  // Runs the posted work that waits, on the test's thread as the window's, in its order.
  void RunPosted() {
    std::vector<std::function<void()>> batch;
    {
      const std::lock_guard<std::mutex> lock(postedMutex_);
      batch.swap(posted_);
    }
    for (const auto& work : batch) work();
  }
  // How much work has been posted since the window was made.
  int PostedCount() {
    const std::lock_guard<std::mutex> lock(postedMutex_);
    return postedCount_;
  }

  TClientPixels ClientPixels(TForm& form) override {
    return {form.ClientWidth() * scale, form.ClientHeight() * scale, scale};
  }
  // Records the items as shown and chooses as `menuChoice` says: by the caption, or none.
  int ShowPopupMenu(TForm&, const std::vector<TMenuItem>& items, bool fromKeyboard) override {
    menus.push_back(items);
    log.push_back(fromKeyboard ? "menu from keyboard" : "menu at pointer");
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].Caption == menuChoice) return static_cast<int>(i);
    }
    return -1;
  }
  // Records the dialog and answers with the next of `fileDialogAnswers`; without one it is
  // cancelled.
  bool ExecuteFileDialog(TForm&, TFileDialog& dialog) override {
    dialogs.push_back(dialog);
    log.push_back(dialog.Kind == TFileDialogKind::Open ? "open dialog" : "save dialog");
    if (fileDialogAnswers.empty()) return false;
    dialog.FileName = fileDialogAnswers.front().first;
    dialog.FilterIndex = fileDialogAnswers.front().second;
    fileDialogAnswers.erase(fileDialogAnswers.begin());
    return true;
  }
  bool MayWriteIn(const std::string& folder) override {
    return std::find(unwritableFolders.begin(), unwritableFolders.end(), folder) == unwritableFolders.end();
  }
  std::string PicturesFolder() override { return picturesFolder; }
  void CopyToClipboard(const std::string& text) override {
    clipboard = text;
    log.push_back("clipboard");
  }
  void ShowTextWindow(TForm&, const std::string& title, const std::string& text) override {
    log.push_back(textWindow.shown ? "text window updated" : "text window shown");
    textWindow = {true, title, text};
  }
  void CloseTextWindow(TForm&) override {
    if (textWindow.shown) log.push_back("text window closed");
    textWindow.shown = false;
  }

  // The form is looked up when the event is played back: the reference may still be null
  // when the event is queued.
  template <class Form>
  void QueueResize(Form*& form, int width, int height) {
    Queue([&form, width, height] { form->SizeChanged(width, height); });
  }
  template <class Form>
  void QueueClose(Form*& form) {
    Queue([&form] { form->Close(); });
  }
  template <class Form>
  void QueueFileChange(Form*& form) {
    Queue([&form] { form->FileChanged(); });
  }
  template <class Form>
  void QueueDrop(Form*& form, const std::string& path) {
    Queue([&form, path] { form->FileDropped(path); });
  }
  template <class Form>
  void QueueKey(Form*& form, TShortCut key) {
    Queue([this, &form, key] { keysTaken.push_back(form->KeyPressed(key)); });
  }
  template <class Form>
  void QueueRightClick(Form*& form) {
    Queue([&form] { form->ContextMenuRequested(false); });
  }
  // The user closes the text window with its close button or Escape.
  template <class Form>
  void QueueTextWindowClose(Form*& form) {
    Queue([this, &form] {
      textWindow.shown = false;
      form->TextWindowClosed();
    });
  }
  void Queue(std::function<void()> event) { events_.push_back(std::move(event)); }

  std::vector<MessageBoxCall> shown;
  std::vector<std::string> log;
  std::vector<std::string> followed;  // every path FollowFile was given, in order
  std::function<void()> duringMessageBox;
  // What happens just before the next following begins, once: a save then is not reported.
  std::function<void()> beforeFollowing;
  int deepestBoxes = 0;  // the most boxes open at once

  int scale = 1;                              // of the screen, as ClientPixels reports it
  std::vector<std::vector<TMenuItem>> menus;  // every menu shown, its items as they were
  std::string menuChoice;                     // the caption of the item chosen in a menu; none if no item has it
  std::vector<TFileDialog> dialogs;           // every file dialog as it was asked
  std::vector<std::pair<std::string, int>> fileDialogAnswers;  // path and filter index, in turn
  std::vector<std::string> unwritableFolders;                  // as MayWriteIn is asked them; the others may be written
  std::string picturesFolder = "pictures";
  std::string clipboard;
  TextWindowState textWindow;
  std::vector<bool> keysTaken;  // what KeyPressed answered, key by key

 private:
  std::vector<std::function<void()>> events_;
  int openBoxes = 0;
  std::mutex postedMutex_;
  std::condition_variable postedChanged_;
  bool windowOpen_ = false;
  int postedCount_ = 0;
  std::vector<std::function<void()>> posted_;  // waiting to run
};
