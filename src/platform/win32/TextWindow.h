#pragma once
// A second top-level window, owned by the main one, that shows a text to read: read-only, in
// a fixed-pitch font at the scale of its monitor, scrollable and selectable; Ctrl+A selects
// the whole text and Ctrl+C copies the selection. Escape or its close button closes it.

#include <windows.h>

#include <functional>
#include <string>

class TextWindow {
 public:
  // `closedByUser` runs after the user has closed the window.
  TextWindow(HWND owner, std::function<void()> closedByUser);
  // Closes the window, if it is shown, without telling.
  ~TextWindow();
  TextWindow(const TextWindow&) = delete;
  TextWindow& operator=(const TextWindow&) = delete;

  // Shows the window with the title and the text (UTF-8), or when it is shown puts them in
  // place of the old ones.
  void Show(const std::string& title, const std::string& text);
  // The message loop hands every message to the window first, as its text control takes the
  // keys otherwise: true when the window took it.
  bool TakeKey(const MSG& message);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void Create();
  // The font at the window's dpi, in place of the one before.
  void TakeFont();
  void CloseByUser();

  HWND owner_;
  std::function<void()> closedByUser_;
  HWND window_ = nullptr;
  HWND text_ = nullptr;  // the read-only text control that fills the window
  HFONT font_ = nullptr;
};
