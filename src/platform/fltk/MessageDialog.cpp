#include "platform/fltk/MessageDialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/MessageBoxFlags.h"
#include "platform/fltk/WindowTitle.h"

namespace {

constexpr int Margin = 16;
constexpr int IconSize = 40;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 28;
constexpr int MinimumTextWidth = 160;

void StyleIcon(Fl_Box& icon, unsigned flags) {
  icon.box(FL_OVAL_BOX);
  icon.labelfont(FL_HELVETICA_BOLD);
  icon.labelsize(26);
  if ((flags & MB_ICONWARNING) == MB_ICONWARNING) {
    icon.label("!");
    icon.color(FL_YELLOW);
    icon.labelcolor(FL_BLACK);
  } else {
    icon.label("X");
    icon.color(FL_RED);
    icon.labelcolor(FL_WHITE);
  }
}

}  // namespace

void ShowMessageDialog(const std::string& text, const std::string& caption, unsigned flags) {
  fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
  int textWidth = 0;
  int textHeight = 0;
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  textWidth = std::max(textWidth, MinimumTextWidth);
  textHeight = std::max(textHeight, IconSize);

  const int width = Margin + IconSize + Margin + textWidth + Margin;
  const int height = Margin + textHeight + Margin + ButtonHeight + Margin;
  Fl_Window dialog((Fl::w() - width) / 2, (Fl::h() - height) / 2, width, height, caption.c_str());
  Fl_Box icon(Margin, Margin, IconSize, IconSize);
  StyleIcon(icon, flags);
  Fl_Box message(2 * Margin + IconSize, Margin, textWidth, textHeight, text.c_str());
  message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  Fl_Return_Button ok((width - ButtonWidth) / 2, height - Margin - ButtonHeight, ButtonWidth, ButtonHeight, "OK");
  ok.callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  dialog.end();
  dialog.set_modal();
  dialog.show();
  SetTitleProperties(dialog);
  while (dialog.shown()) Fl::wait();
}
