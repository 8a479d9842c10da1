#include "platform/fltk/TextWindow.h"

#include <FL/Fl.H>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/fltk/WindowTitle.h"

namespace {

// At a scale of 1: room for the explanation's widest tables.
constexpr int Width = 1000;
constexpr int Height = 600;

}  // namespace

TextWindow::TextWindow(int scale, std::function<void()> closedByUser)
    : Fl_Double_Window(Width * scale, Height * scale),
      display_(0, 0, Width * scale, Height * scale),
      closedByUser_(std::move(closedByUser)) {
  display_.buffer(&buffer_);
  display_.textfont(FL_COURIER);
  display_.textsize(FL_NORMAL_SIZE * scale);
  resizable(display_);
  end();
  xclass("io.github.lumivor.Lumivor");
  set_non_modal();  // stays above the main window, which it belongs to
  callback(CloseRequested);
}

TextWindow::~TextWindow() { display_.buffer(nullptr); }

void TextWindow::Show(const std::string& title, const std::string& text) {
  copy_label(title.c_str());
  buffer_.text(text.c_str());
  // FLTK raises a window that is shown already: a text replaced on a save would come up over
  // the editor the user saves from.
  if (!shown()) show();
  SetTitleProperties(*this);
}

// Ctrl+A selects the whole text and Ctrl+C copies the selection, should the display not have
// taken the key itself.
int TextWindow::handle(int event) {
  if (Fl_Double_Window::handle(event)) return 1;
  if ((event != FL_KEYBOARD && event != FL_SHORTCUT) || !(Fl::event_state() & FL_CTRL)) return 0;
  if (Fl::event_key() == 'a') {
    buffer_.select(0, buffer_.length());
    return 1;
  }
  if (Fl::event_key() != 'c') return 0;
  char* selection = buffer_.selection_text();
  if (*selection != '\0') Fl::copy(selection, static_cast<int>(std::strlen(selection)), 1);
  std::free(selection);
  return 1;
}

void TextWindow::CloseRequested(Fl_Widget* widget, void*) {
  auto* window = static_cast<TextWindow*>(widget);
  window->hide();
  window->closedByUser_();
}
