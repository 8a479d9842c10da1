#pragma once
// A top-level window with one client-aligned image. The form is built from its description:
// the image is created and stored in the form's field of that name, and the close and resize
// events are bound to the handlers the description names. The window itself belongs to the
// backend, which reports size changes, close requests, changes of a followed file, files
// dropped on the window, keys, requests for the context menu and the closing of the form's
// text window back here.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Rect.h"
#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/Exception.h"
#include "platform/FormDescription.h"
#include "platform/Image.h"
#include "platform/ShortCut.h"

class TPopupMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TFileEvent = std::function<void(TObject* Sender, const std::string& FileName)>;
using TShortCutEvent = std::function<void(TObject* Sender, TShortCut Key, bool& Handled)>;

// What a form class offers its description, by name: its fields for child controls and its
// event handlers.
template <class Form>
struct TPublished {
  std::vector<std::pair<const char*, TImage * Form::*>> Fields;
  std::vector<std::pair<const char*, void (Form::*)(TObject*)>> NotifyHandlers;
  std::vector<std::pair<const char*, void (Form::*)(TObject*, TCloseAction&)>> CloseHandlers;
};

class TForm : public TComponent {
 public:
  explicit TForm(TComponent* owner) : TComponent(owner) {}
  ~TForm() override;

  std::string Name;
  std::string Caption;
  int Left = 0, Top = 0;
  int Width = 0, Height = 0;  // outer bounds, the designed frame included

  TNotifyEvent OnResize;
  TCloseEvent OnClose;
  // Raised once the window has been put on screen and sized.
  TNotifyEvent OnShow;
  // Raised when the followed file has changed, and when a file has been dropped on the
  // window; the window shows the image again after each.
  TNotifyEvent OnFileChanged;
  TFileEvent OnFileDropped;
  // Raised for a key pressed in the window before the keys of the popup menu's items are
  // looked at; a handler that takes the key sets Handled.
  TShortCutEvent OnShortCut;
  // Raised when the user has closed the form's text window.
  TNotifyEvent OnTextWindowClose;

  // The context menu of the window (the right mouse button, the Menu key or Shift+F10), whose
  // items' keys work in the window too; null: none. The form does not own it.
  TPopupMenu* PopupMenu = nullptr;

  // Follows the file at `path` from now on, in place of any followed before; an empty path
  // follows none.
  void FollowFile(const std::string& path);
  // Hands `work` to the window's thread, from any thread (TBackend::PostToWindowThread): it
  // runs there as an event's handler, and the window shows the image again after it.
  void PostToWindowThread(std::function<void()> work);

  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  TRect ClientRect() const { return TRect{0, 0, clientWidth_, clientHeight_}; }
  // The client-aligned image, whose bitmap the window shows.
  TImage* ClientImage() const { return image_.get(); }

  // Window-system side.
  void Show();
  // The window's client area now has this size: realign the image, raise OnResize, repaint.
  // A notice that brings neither a new size nor new screen pixels of the client area does
  // nothing.
  void SizeChanged(int clientWidth, int clientHeight);
  // A close request: OnClose with Action preset to hide; unless the handler sets caNone or
  // raises an exception, the main form's close ends the application.
  void Close();
  // The followed file has been written, replaced or created: raise OnFileChanged, repaint.
  // Before the form has its window, when only the loop of a box shown while it is being
  // constructed runs, nothing happens.
  void FileChanged();
  // The file at `path` has been dropped on the window: raise OnFileDropped, repaint.
  void FileDropped(const std::string& path);
  // A key pressed in the window: the Menu key and Shift+F10 open the context menu, others go
  // to OnShortCut and then to the item of the context menu with that key; the window is
  // shown again after a handler has run. False when nothing took the key.
  bool KeyPressed(TShortCut key);
  // Shows the context menu, at the mouse pointer or, asked from the keyboard, at the window's
  // corner, and runs the handler of the item chosen; then shows the window again.
  void ContextMenuRequested(bool fromKeyboard);
  // The user has closed the form's text window: raise OnTextWindowClose.
  void TextWindowClosed();

 protected:
  template <class Form>
  void LoadDescription(Form& self, const TFormDescription& description, const TPublished<Form>& published);

 private:
  void ApplyProperties(const TFormDescription& description);
  // The application makes the window of its main form once the form has been constructed.
  bool HasWindow() const;
  void AlignImage();
  // Whether the backend's client area has other screen pixels than at the last size change.
  bool ScreenPixelsChanged();
  // Runs a handler; an exception it raises is shown in the exception box and goes no further.
  // False when it raised one.
  bool Dispatch(const std::function<void()>& handler);
  // Runs the handler of the context menu's item at `index`, then repaints.
  void ClickMenuItem(int index);
  template <class Handler>
  static Handler Find(const std::vector<std::pair<const char*, Handler>>& table, const char* name);

  int clientWidth_ = 0, clientHeight_ = 0;
  bool sized_ = false;
  // The client area's screen pixels at the last size change. On a dense screen they may change
  // while the form's size stays (a screen pixel more than whole blocks cover, a monitor of
  // another scale); a picture drawn at them is drawn anew then.
  TClientPixels screenPixels_{0, 0, 0};
  std::unique_ptr<TImage> image_;
};

template <class Handler>
Handler TForm::Find(const std::vector<std::pair<const char*, Handler>>& table, const char* name) {
  for (const auto& [entryName, handler] : table) {
    if (std::string(entryName) == name) return handler;
  }
  throw Exception(std::string("The form has no published member ") + name);
}

template <class Form>
void TForm::LoadDescription(Form& self, const TFormDescription& description, const TPublished<Form>& published) {
  ApplyProperties(description);
  const TImageDescription& image = description.Image;
  image_ = std::make_unique<TImage>();
  image_->Left = image.Left;
  image_->Top = image.Top;
  image_->Width = image.Width;
  image_->Height = image.Height;
  self.*Find(published.Fields, image.Name) = image_.get();
  AlignImage();

  const auto close = Find(published.CloseHandlers, description.OnClose);
  OnClose = [&self, close](TObject* sender, TCloseAction& action) { (self.*close)(sender, action); };
  const auto resize = Find(published.NotifyHandlers, description.OnResize);
  OnResize = [&self, resize](TObject* sender) { (self.*resize)(sender); };
}
