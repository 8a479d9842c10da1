#pragma once
// The main window's text window: read-only text in a fixed-pitch font, scrollable and
// selectable, whose selection Ctrl+C copies; Escape or the close button closes it.

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <functional>
#include <string>

class TextWindow : public Fl_Double_Window {
 public:
  // `closedByUser` runs when the user has closed the window.
  TextWindow(int scale, std::function<void()> closedByUser);
  ~TextWindow() override;

  // Shows the window with the title and the text, or puts them in place of those it had
  // where it is shown already, leaving it where it stands among the windows.
  void Show(const std::string& title, const std::string& text);

  int handle(int event) override;

 private:
  static void CloseRequested(Fl_Widget* widget, void*);

  Fl_Text_Buffer buffer_;
  Fl_Text_Display display_;
  std::function<void()> closedByUser_;
};
