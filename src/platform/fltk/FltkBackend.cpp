#include "platform/fltk/FltkBackend.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

#include "platform/Application.h"
#include "canvas/Bitmap.h"
#include "platform/Form.h"
#include "platform/fltk/DisplayWithoutInputMethod.h"
#include "platform/fltk/MessageDialog.h"
#include "platform/fltk/ProgramIcon.h"
#include "platform/fltk/WindowTitle.h"
#include "platform/fltk/XShmPicture.h"

namespace {

// The bitmap's 0x00RRGGBB pixels go to the server as they are when the visual stores them so.
bool VisualTakesBitmapPixels() {
  const Visual* visual = fl_visual->visual;
  return fl_visual->depth >= 24 && visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 &&
         visual->blue_mask == 0x0000FF;
}

void PutPixels(const TBitmap& bitmap, int width, int height) {
  XImage image{};
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(const_cast<uint32_t*>(bitmap.Pixels()));
  image.byte_order = LSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = LSBFirst;
  image.bitmap_pad = 32;
  image.depth = fl_visual->depth;
  image.bytes_per_line = bitmap.Width() * 4;
  image.bits_per_pixel = 32;
  image.red_mask = 0xFF0000;
  image.green_mask = 0x00FF00;
  image.blue_mask = 0x0000FF;
  XInitImage(&image);
  XPutImage(fl_display, fl_window, fl_gc, &image, 0, 0, 0, 0, width, height);
}

// Any other visual: let FLTK convert, one line of RGB at a time.
void DrawConverted(const TBitmap& bitmap, int width, int height) {
  fl_draw_image(
      [](void* data, int x, int y, int count, uchar* rgb) {
        const uint32_t* pixel = static_cast<const TBitmap*>(data)->Pixels() +
                                static_cast<std::size_t>(y) * static_cast<const TBitmap*>(data)->Width() + x;
        for (int i = 0; i < count; ++i, ++pixel) {
          *rgb++ = static_cast<uchar>(*pixel >> 16);
          *rgb++ = static_cast<uchar>(*pixel >> 8);
          *rgb++ = static_cast<uchar>(*pixel);
        }
      },
      const_cast<TBitmap*>(&bitmap), 0, 0, width, height, 3);
}

}  // namespace

// The main form's window: its client area shows the image's bitmap unscaled at the top left.
class FormWindow : public Fl_Window {
 public:
  explicit FormWindow(TForm& form)
      : Fl_Window(form.Left, form.Top, form.ClientWidth(), form.ClientHeight()), form_(form) {
    copy_label(form.Caption.c_str());
    iconlabel(Application->Title.c_str());
    xclass("lumivor");
    resizable(this);
    size_range(1, 1);
    icon(ProgramIcon());
    callback(CloseRequested);
    end();
    if (VisualTakesBitmapPixels() && form.ClientImage() != nullptr) {
      picture_ = std::make_shared<XShmPicture>(fl_display, fl_visual->visual, fl_visual->depth);
      form.ClientImage()->SetPixelMemory(picture_);
    }
  }

  void resize(int x, int y, int width, int height) override {
    Fl_Window::resize(x, y, width, height);
    form_.SizeChanged(width, height);
  }

  void draw() override {
    const TImage* image = form_.ClientImage();
    const TBitmap* bitmap = image != nullptr ? image->Picture() : nullptr;
    int shownWidth = 0;
    int shownHeight = 0;
    if (bitmap != nullptr) {
      shownWidth = std::min(w(), bitmap->Width());
      shownHeight = std::min(h(), bitmap->Height());
      if (picture_ != nullptr) {
        if (!picture_->Show(*bitmap, fl_window, fl_gc, shownWidth, shownHeight)) PutPixels(*bitmap, shownWidth, shownHeight);
      } else {
        DrawConverted(*bitmap, shownWidth, shownHeight);
      }
    }
    fl_color(FL_BACKGROUND_COLOR);
    if (shownWidth < w()) fl_rectf(shownWidth, 0, w() - shownWidth, h());
    if (shownHeight < h()) fl_rectf(0, shownHeight, shownWidth, h() - shownHeight);
  }

 private:
  // Escape closes no main window; only the window manager's close request does.
  static void CloseRequested(Fl_Widget* widget, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<FormWindow*>(widget)->form_.Close();
  }

  TForm& form_;
  std::shared_ptr<XShmPicture> picture_;  // null where the visual takes no bitmap pixels as they are
};

FltkBackend::FltkBackend() {
  OpenDisplayWithoutInputMethod();
  Fl::visual(FL_RGB);
}

FltkBackend::~FltkBackend() = default;

void FltkBackend::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  ShowMessageDialog(text, caption, flags);
}

void FltkBackend::CreateWindow(TForm& form) { window_ = std::make_unique<FormWindow>(form); }

void FltkBackend::ShowWindow(TForm&) {
  window_->show();
  SetTitleProperties(*window_);
  Fl::flush();
}

void FltkBackend::Repaint(TForm&) { window_->redraw(); }

void FltkBackend::DestroyWindow(TForm&) { window_.reset(); }

void FltkBackend::HandleEvents() { Fl::wait(); }

void FltkBackend::Wake() { Fl::awake(); }
