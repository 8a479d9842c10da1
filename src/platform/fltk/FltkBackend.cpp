#include "platform/fltk/FltkBackend.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "canvas/Bitmap.h"
#include "canvas/ScaledPicture.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/UncoveredStrips.h"
#include "platform/fltk/ContextMenu.h"
#include "platform/fltk/DroppedFiles.h"
#include "platform/fltk/FileDialogs.h"
#include "platform/fltk/FileFollower.h"
#include "platform/fltk/KeyShortCuts.h"
#include "platform/fltk/MessageDialog.h"
#include "platform/fltk/ProgramIconPng.h"
#include "platform/fltk/ScreenScale.h"
#include "platform/fltk/TextWindow.h"
#include "platform/fltk/UserFolders.h"
#include "platform/fltk/WindowTitle.h"

namespace {

// FLTK's last word, such as "Can't open display: :5", said as the program's own, as FLTK's
// own handler would say it: on standard error, ending the program with status 1.
[[noreturn]] void EndWithProgramName(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::fputs("lumivor: ", stderr);
  std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
  va_end(arguments);
  std::exit(1);
}

// The bitmap's 0x00RRGGBB pixels go to the server as they are when the visual stores them so.
bool VisualTakesBitmapPixels() {
  const Visual* visual = fl_visual->visual;
  return fl_visual->depth >= 24 && visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 &&
         visual->blue_mask == 0x0000FF;
}

void PutPixels(const TBitmap& bitmap, int width, int height) {
  char* pixels = reinterpret_cast<char*>(const_cast<uint32_t*>(bitmap.Pixels()));
  XImage* image = XCreateImage(fl_display, fl_visual->visual, fl_visual->depth, ZPixmap, 0, pixels, bitmap.Width(),
                               bitmap.Height(), 32, bitmap.Width() * 4);
  // The bitmap's own layout, which Xlib converts where the server keeps its pixels otherwise.
  image->byte_order = LSBFirst;
  image->bits_per_pixel = 32;
  XInitImage(image);
  XPutImage(fl_display, fl_window, fl_gc, image, 0, 0, 0, 0, width, height);
  image->data = nullptr;  // the pixels stay the bitmap's
  XDestroyImage(image);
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

// The main form's window: its client area shows the image's bitmap at the top left, unscaled
// or, on a dense screen, with every pixel as a k × k block. The form sees the client area
// divided by k.
class FormWindow : public Fl_Window {
 public:
  FormWindow(TForm& form, int scale)
      : Fl_Window(form.Left, form.Top, form.ClientWidth() * scale, form.ClientHeight() * scale),
        form_(form),
        scale_(scale) {
    copy_label(form.Caption.c_str());
    iconlabel(Application->Title.c_str());
    // The application id: desktops match the window to its desktop entry by its class.
    xclass("io.github.lumivor.Lumivor");
    resizable(this);
    size_range(1, 1);
    const Fl_PNG_Image programIcon("lumivor.png", ProgramIconPng, static_cast<int>(ProgramIconPngSize));
    icon(&programIcon);  // FLTK keeps a copy
    callback(CloseRequested);
    end();
  }

  // FLTK hands the text of a drop over as a paste once the drop is done; the program asks
  // for no other paste. The drop goes to the widget below the mouse, and while the source
  // of a drag holds the pointer, the window has seen no mouse enter it. The window has no
  // widget that takes keys: they come to it as short cuts.
  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
        if (Fl::event_button() != FL_RIGHT_MOUSE) return Fl_Window::handle(event);
        form_.ContextMenuRequested(false);
        return 1;
      case FL_SHORTCUT: {
        const TShortCut key = ShortCutOfEvent();
        if (key != 0 && form_.KeyPressed(key)) return 1;
        return Fl_Window::handle(event);
      }
      case FL_DND_ENTER:
      case FL_DND_DRAG:
        Fl::belowmouse(this);
        return 1;
      case FL_DND_LEAVE:
      case FL_DND_RELEASE:
        return 1;
      case FL_PASTE:
        if (Fl::event_text() != nullptr) {
          drop_.Take(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
        }
        return 1;
      default:
        return Fl_Window::handle(event);
    }
  }

  void resize(int x, int y, int width, int height) override {
    Fl_Window::resize(x, y, width, height);
    form_.SizeChanged(width / scale_, height / scale_);
  }

  // The file of a drop is read after the turn of the loop that took it: a box its reading may
  // bring up must not keep the program the file came from waiting for the drop to end.
  void HandOverDrop() {
    const std::string path = drop_.HandOver();
    if (!path.empty()) form_.FileDropped(path);
  }

  void draw() override {
    const TBitmap* bitmap = ShownBitmap();
    const int pictureWidth = bitmap != nullptr ? bitmap->Width() : 0;
    const int pictureHeight = bitmap != nullptr ? bitmap->Height() : 0;
    if (pictureWidth > 0 && pictureHeight > 0) {
      const int shownWidth = std::min(w(), pictureWidth);
      const int shownHeight = std::min(h(), pictureHeight);
      if (VisualTakesBitmapPixels()) {
        PutPixels(*bitmap, shownWidth, shownHeight);
      } else {
        DrawConverted(*bitmap, shownWidth, shownHeight);
      }
    }
    fl_color(FL_BACKGROUND_COLOR);
    for (const TRect& strip : UncoveredStrips(w(), h(), pictureWidth, pictureHeight)) {
      fl_rectf(strip.Left, strip.Top, strip.Right - strip.Left, strip.Bottom - strip.Top);
    }
  }

 private:
  // Escape closes no main window; only the window manager's close request does.
  static void CloseRequested(Fl_Widget* widget, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    static_cast<FormWindow*>(widget)->form_.Close();
  }

  // The image's picture, or on a dense screen its blocks at the window's size; the odd
  // columns and rows at the edge go on in the image's colour for them.
  const TBitmap* ShownBitmap() {
    const TImage* image = form_.ClientImage();
    const TBitmap* picture = image != nullptr ? image->Picture() : nullptr;
    if (picture == nullptr) return nullptr;
    return &shown_.Shown(*picture, scale_ / image->PictureDensity, w(), h(), image->BlockEdgeColor);
  }

  TForm& form_;
  const int scale_;
  TScaledPicture shown_;
  PendingDrop drop_;
};

// Work handed to the window's thread, for the window of that number.
struct PostedWork {
  const std::atomic<int>& openWindow;
  int postedFor;
  std::function<void()> work;
};

void RunPostedWork(void* data) {
  const std::unique_ptr<PostedWork> posted(static_cast<PostedWork*>(data));
  if (posted->postedFor != 0 && posted->openWindow == posted->postedFor) posted->work();
}

// FLTK opens the X input method that the user's XMODIFIERS names along with the display; the
// file dialogs and the programs started from the window see the user's choice as it was.
FltkBackend::FltkBackend() {
  Fl::fatal = EndWithProgramName;
  // Once, before any other thread posts: Fl::awake then queues its work for Fl::wait.
  Fl::lock();
  fl_open_display();
  Fl::visual(FL_RGB);
  scale_ = ScreenScale();
}

FltkBackend::~FltkBackend() = default;

void FltkBackend::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  ShowMessageDialog(text, caption, flags, scale_);
}

void FltkBackend::CreateWindow(TForm& form) {
  window_ = std::make_unique<FormWindow>(form, scale_);
  openWindow_ = ++windowsCreated_;
}

void FltkBackend::ShowWindow(TForm&) {
  window_->show();
  SetTitleProperties(*window_);
  Fl::flush();
}

void FltkBackend::Repaint(TForm&) { window_->redraw(); }

void FltkBackend::DestroyWindow(TForm&) {
  openWindow_ = 0;
  follower_.reset();
  textWindow_.reset();
  window_.reset();
}

void FltkBackend::FollowFile(TForm& form, const std::string& path) {
  if (!follower_) follower_ = std::make_unique<FileFollower>([&form] { form.FileChanged(); });
  follower_->Follow(path);
}

void FltkBackend::HandleEvents() {
  Fl::wait();
  if (!Application->QuitRequested()) window_->HandOverDrop();
}

// The loop runs in this thread alone, and a quit request comes either before it or from the
// handler of an event, after which Fl::wait returns: there is nothing to wake. (Fl::awake is
// for other threads, as PostToWindowThread uses it.)
void FltkBackend::Wake() {}

// Without the Fl::lock of the constructor, Fl::awake would write to descriptor 0, the
// standard input.
void FltkBackend::PostToWindowThread(TForm&, std::function<void()> work) {
  auto* posted = new PostedWork{openWindow_, openWindow_, std::move(work)};
  if (Fl::awake(RunPostedWork, posted) != 0) delete posted;  // FLTK's queue is full
}

TClientPixels FltkBackend::ClientPixels(TForm&) { return {window_->w(), window_->h(), scale_}; }

int FltkBackend::ShowPopupMenu(TForm&, const std::vector<TMenuItem>& items, bool fromKeyboard) {
  return ShowContextMenu(items, fromKeyboard, scale_);
}

bool FltkBackend::ExecuteFileDialog(TForm&, TFileDialog& dialog) { return RunFileDialog(dialog); }

// The clipboard, not the selection that a middle click pastes.
void FltkBackend::CopyToClipboard(const std::string& text) { Fl::copy(text.data(), static_cast<int>(text.size()), 1); }

void FltkBackend::ShowTextWindow(TForm& owner, const std::string& title, const std::string& text) {
  if (!textWindow_) textWindow_ = std::make_unique<TextWindow>(scale_, [&owner] { owner.TextWindowClosed(); });
  textWindow_->Show(title, text);
}

void FltkBackend::CloseTextWindow(TForm&) {
  if (textWindow_) textWindow_->hide();
}

bool FltkBackend::MayWriteIn(const std::string& folder) { return UserMayWriteIn(folder); }

std::string FltkBackend::PicturesFolder() { return UserPicturesFolder(); }
