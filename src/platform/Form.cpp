/*
 * The backend drives each form through its window-system entry points; each raises the bound event
 * through Dispatch, and most then ask the backend to repaint. Dispatch turns an exception into a
 * shown box and a false result, so one failed handler never escapes into the backend. The client
 * size is derived from the designed outer bounds less a fixed frame, and SizeChanged keeps both in
 * step, realigns the image and records the screen pixels that a later notice is compared against.
 */
#include "platform/Form.h"

#include <utility>

#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/PopupMenu.h"

namespace {

// Frame and caption of the screen the forms were designed on: the outer bounds in a
// description exceed the client area by these.
constexpr int DesignedFrameWidth = 8;
constexpr int DesignedFrameHeight = 34;

}  // namespace

TForm::~TForm() = default;

void TForm::ApplyProperties(const TFormDescription& description) {
  Name = description.Name;
  Caption = description.Caption;
  Left = description.Left;
  Top = description.Top;
  Width = description.Width;
  Height = description.Height;
  // A designed Width of 400 and Height of 300 give a client area of 392 by 266.
  clientWidth_ = Width - DesignedFrameWidth;
  clientHeight_ = Height - DesignedFrameHeight;
}

void TForm::AlignImage() {
  image_->Left = 0;
  image_->Top = 0;
  image_->Width = clientWidth_;
  image_->Height = clientHeight_;
}

bool TForm::ScreenPixelsChanged() {
  const TClientPixels now = Application->Backend()->ClientPixels(*this);
  return now.Width != screenPixels_.Width || now.Height != screenPixels_.Height || now.Scale != screenPixels_.Scale;
}

void TForm::Show() {
  TBackend* backend = Application->Backend();
  backend->ShowWindow(*this);
  // When the backend has sent no size while showing the window, the designed client size is
  // applied once, so the image is aligned and OnResize raised before OnShow.
  if (!sized_) SizeChanged(clientWidth_, clientHeight_);
  if (OnShow) Dispatch([this] { OnShow(this); });
}

void TForm::SizeChanged(int clientWidth, int clientHeight) {
  // The first notice always passes, even at the designed size, because sized_ is still false;
  // later ones pass on a new size or new screen pixels alone.
  if (sized_ && clientWidth == clientWidth_ && clientHeight == clientHeight_ && !ScreenPixelsChanged()) return;
  sized_ = true;
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  Width = clientWidth + DesignedFrameWidth;
  Height = clientHeight + DesignedFrameHeight;
  AlignImage();
  // Recorded after the bounds change so that a repeat of this same notice returns early.
  screenPixels_ = Application->Backend()->ClientPixels(*this);
  if (OnResize) Dispatch([this] { OnResize(this); });
  Application->Backend()->Repaint(*this);
}

// A handler that has failed has not done what the close needs: the window stays open.
void TForm::Close() {
  TCloseAction action = caHide;
  // No handler counts as handled with caHide; a handler that throws makes handled false.
  const bool handled = !OnClose || Dispatch([this, &action] { OnClose(this, action); });
  // Only the main form ends the application, and any action but caNone does so, caFree and
  // caMinimize included.
  if (handled && action != caNone && Application->MainForm() == this) Application->Terminate();
}

void TForm::FollowFile(const std::string& path) { Application->Backend()->FollowFile(*this, path); }

void TForm::PostToWindowThread(std::function<void()> work) {
  // The work runs through Dispatch, so an exception thrown by work posted from another thread is
  // shown rather than lost.
  Application->Backend()->PostToWindowThread(*this, [this, work = std::move(work)] {
    Dispatch(work);
    Application->Backend()->Repaint(*this);
  });
}

bool TForm::HasWindow() const { return Application->MainForm() == this; }

void TForm::FileChanged() {
  if (!HasWindow()) return;
  if (OnFileChanged) Dispatch([this] { OnFileChanged(this); });
  Application->Backend()->Repaint(*this);
}

void TForm::FileDropped(const std::string& path) {
  if (OnFileDropped) Dispatch([this, &path] { OnFileDropped(this, path); });
  Application->Backend()->Repaint(*this);
}

bool TForm::KeyPressed(TShortCut key) {
  // Tested before OnShortCut, so no handler can take these two keys.
  if (key == ShortCut(KeyApps, 0) || key == ShortCut(KeyF10, scShift)) {
    ContextMenuRequested(true);
    return true;
  }
  bool handled = false;
  if (OnShortCut) Dispatch([this, key, &handled] { OnShortCut(this, key, handled); });
  if (handled) {
    Application->Backend()->Repaint(*this);
    return true;
  }
  // Without a popup menu nothing is looked up and the key is refused.
  const int item = PopupMenu != nullptr ? PopupMenu->FindShortCut(key) : -1;
  if (item < 0) return false;
  ClickMenuItem(item);
  return true;
}

void TForm::ContextMenuRequested(bool fromKeyboard) {
  if (PopupMenu == nullptr || PopupMenu->Items.empty()) return;
  const int chosen = Application->Backend()->ShowPopupMenu(*this, PopupMenu->Items, fromKeyboard);
  // An answer that is negative or past the last item runs nothing.
  if (chosen >= 0 && chosen < static_cast<int>(PopupMenu->Items.size())) ClickMenuItem(chosen);
}

// The handler is copied first: it may change the menu's items as it runs.
void TForm::ClickMenuItem(int index) {
  const TNotifyEvent click = PopupMenu->Items[static_cast<std::size_t>(index)].OnClick;
  if (click) Dispatch([this, &click] { click(this); });
  Application->Backend()->Repaint(*this);
}

void TForm::TextWindowClosed() {
  if (OnTextWindowClose) Dispatch([this] { OnTextWindowClose(this); });
}

bool TForm::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const Exception& exception) {
    // The program's own errors are shown as they are; other standard exceptions are wrapped in an
    // Exception first.
    Application->ShowException(exception);
  } catch (const std::exception& error) {  // such as a face for the chart's texts that cannot be loaded
    Application->ShowException(Exception(error.what()));
  }
  return false;
}
