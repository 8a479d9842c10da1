#pragma once
// The real window system: an FLTK window for the main form with its context menu, its text
// window, FLTK message boxes and file choosers, the clipboard, and the following of a file in
// FLTK's event loop. Only the files of this folder include FLTK.

#include <atomic>
#include <memory>

#include "platform/Backend.h"

class FileFollower;
class FormWindow;
class TextWindow;

class FltkBackend : public TBackend {
 public:
  FltkBackend();
  ~FltkBackend() override;

  void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
  void CreateWindow(TForm& form) override;
  void ShowWindow(TForm& form) override;
  void Repaint(TForm& form) override;
  void DestroyWindow(TForm& form) override;
  void FollowFile(TForm& form, const std::string& path) override;
  void HandleEvents() override;
  void Wake() override;
  void PostToWindowThread(TForm& form, std::function<void()> work) override;
  TClientPixels ClientPixels(TForm& form) override;
  int ShowPopupMenu(TForm& form, const std::vector<TMenuItem>& items, bool fromKeyboard) override;
  bool ExecuteFileDialog(TForm& form, TFileDialog& dialog) override;
  void CopyToClipboard(const std::string& text) override;
  void ShowTextWindow(TForm& owner, const std::string& title, const std::string& text) override;
  void CloseTextWindow(TForm& owner) override;
  bool MayWriteIn(const std::string& folder) override;
  std::string PicturesFolder() override;

 private:
  // The windows are numbered as they are created; work posted for one runs only while it is
  // open. 0: none is.
  int windowsCreated_ = 0;
  std::atomic<int> openWindow_{0};
  int scale_ = 1;  // of the screen: the window and the boxes are drawn this many times larger
  std::unique_ptr<FormWindow> window_;
  std::unique_ptr<FileFollower> follower_;
  std::unique_ptr<TextWindow> textWindow_;
};
