#pragma once
// The real window system on Windows: the Windows API itself, wide-character functions
// throughout, and the following of a file in the message loop; the context menu, the file
// dialogs, the clipboard and the text window. Only the files of this folder include
// <windows.h>.

#include <memory>

#include "platform/Backend.h"

class FileFollower;
class TextWindow;

class Win32Backend : public TBackend {
 public:
  // `showCommand`: how the main window is to be shown the first time (an SW_… value).
  explicit Win32Backend(int showCommand);
  ~Win32Backend() override;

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

  struct Windows;

 private:
  void DispatchMessages();

  std::unique_ptr<Windows> windows_;
  std::unique_ptr<FileFollower> follower_;
  std::unique_ptr<TextWindow> text_;
};
