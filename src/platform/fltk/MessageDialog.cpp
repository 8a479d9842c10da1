/*
 * Builds and runs a modal message box by hand: the text is measured in the scaled font first, the
 * window is sized around the icon, the text and the OK button, and FLTK's loop runs until the box
 * is hidden.
 */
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

// The sizes at a scale of 1; a dense screen multiplies each.
constexpr int Margin = 16;
constexpr int IconSize = 40;
constexpr int IconTextSize = 26;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 28;
constexpr int MinimumTextWidth = 160;

// Information is tested before warning, and flags with neither get the red error mark; each mask
// is compared whole, so flags sharing only some of its bits do not match it.
void StyleIcon(Fl_Box& icon, unsigned flags, int scale) {
  icon.box(FL_OVAL_BOX);
  icon.labelfont(FL_HELVETICA_BOLD);
  icon.labelsize(IconTextSize * scale);
  if ((flags & MB_ICONINFORMATION) == MB_ICONINFORMATION) {
    icon.label("i");
    icon.color(FL_BLUE);
    icon.labelcolor(FL_WHITE);
  } else if ((flags & MB_ICONWARNING) == MB_ICONWARNING) {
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

void ShowMessageDialog(const std::string& text, const std::string& caption, unsigned flags, int scale) {
  const int margin = Margin * scale;
  const int iconSize = IconSize * scale;
  const int buttonWidth = ButtonWidth * scale;
  const int buttonHeight = ButtonHeight * scale;
  const int textSize = FL_NORMAL_SIZE * scale;
  fl_font(FL_HELVETICA, textSize);
  int textWidth = 0;
  int textHeight = 0;
  // fl_measure uses the font set just above; a width of 0 lets lines run unwrapped, so the box is
  // as wide as the longest line.
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  textWidth = std::max(textWidth, MinimumTextWidth * scale);
  textHeight = std::max(textHeight, iconSize);

  // At scale 1 with the minimum text width: 16 + 40 + 16 + 160 + 16 = 248 pixels across.
  const int width = margin + iconSize + margin + textWidth + margin;
  const int height = margin + textHeight + margin + buttonHeight + margin;
  Fl_Window dialog((Fl::w() - width) / 2, (Fl::h() - height) / 2, width, height, caption.c_str());
  Fl_Box icon(margin, margin, iconSize, iconSize);
  StyleIcon(icon, flags, scale);
  Fl_Box message(2 * margin + iconSize, margin, textWidth, textHeight, text.c_str());
  message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  message.labelsize(textSize);
  Fl_Return_Button ok((width - buttonWidth) / 2, height - margin - buttonHeight, buttonWidth, buttonHeight, "OK");
  ok.labelsize(textSize);
  // Hiding the window ends the wait loop below.
  ok.callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  dialog.end();
  dialog.set_modal();
  dialog.show();
  SetTitleProperties(dialog);
  while (dialog.shown()) Fl::wait();
}
