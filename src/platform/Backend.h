#pragma once
// What the application object and its forms need of a window system. The FLTK backend is
// the real one; tests put a recording backend in its place. The program has one window,
// so the backend keeps the window of one form.

#include <functional>
#include <string>
#include <vector>

class TForm;
struct TFileDialog;
struct TMenuItem;

// The window's client area in the screen's pixels, and the whole factor its form's pixels are
// shown at: the form's client area is Width / Scale by Height / Scale, rounded down.
struct TClientPixels {
  int Width;
  int Height;
  int Scale;
};

class TBackend {
 public:
  virtual ~TBackend() = default;

  // Shows a modal box and returns when the user has closed it.
  virtual void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;

  // Creates the form's window, still hidden, with its caption, bounds and the program's icon.
  // The window reports its size changes to TForm::SizeChanged, close requests to
  // TForm::Close, and a file dropped on it to TForm::FileDropped once the drop is over. A
  // key pressed in it goes to TForm::KeyPressed, where a key that the form does not take
  // goes on as the system would have it; a click of the right mouse button asks
  // TForm::ContextMenuRequested. The columns and rows at the right and bottom edges that no
  // whole block of a dense screen covers are shown in the image's BlockEdgeColor.
  virtual void CreateWindow(TForm& form) = 0;
  // Puts the window on screen; its first size notification comes from here.
  virtual void ShowWindow(TForm& form) = 0;
  // Shows the bitmap of the form's image again, after it has been redrawn.
  virtual void Repaint(TForm& form) = 0;
  virtual void DestroyWindow(TForm& form) = 0;

  // Follows the file at `path` for the form, in place of any followed before (an empty path
  // follows none): once the file has been written, replaced by another or created anew, the
  // message loop reports it to TForm::FileChanged. The loop sleeps until the system tells of
  // a change; a file that disappears is reported when it is back.
  virtual void FollowFile(TForm& form, const std::string& path) = 0;

  // The client area of the form's window as it is now.
  virtual TClientPixels ClientPixels(TForm& form) = 0;

  // Shows the items as a context menu of the form's window, at the mouse pointer or, asked
  // from the keyboard, at the client area's top-left corner, and returns once it has closed:
  // the index of the chosen item, or -1 when none was chosen (Escape, a click elsewhere).
  // Each item shows its Caption, the text of its ShortCut, a check mark when it is a
  // CheckItem and Checked, and a separator above it when it StartsGroup. Runs no OnClick.
  virtual int ShowPopupMenu(TForm& form, const std::vector<TMenuItem>& items, bool fromKeyboard) = 0;

  // The system's modal dialog of the kind asked for, owned by the form's window: true with
  // the dialog's FileName and FilterIndex set as the user chose, false when cancelled. The
  // save dialog asks before an existing file is chosen.
  virtual bool ExecuteFileDialog(TForm& form, TFileDialog& dialog) = 0;
  // Whether the user may make files in the folder (UTF-8), as the system decides for this
  // program: false where it is missing, is no folder, or is closed to the user.
  virtual bool MayWriteIn(const std::string& folder) = 0;
  // The folder where the user keeps pictures (UTF-8): the system's own for them, or else the
  // user's home folder.
  virtual std::string PicturesFolder() = 0;

  // Puts the text (UTF-8) on the system's clipboard, in place of what was there.
  virtual void CopyToClipboard(const std::string& text) = 0;

  // A second top-level window, owned by the form's: the text read-only in a fixed-pitch font,
  // scrollable, selectable, and the selection copied by Ctrl+C. Shows it with the title and
  // the text, or when it is shown already puts them in place of the old ones. Escape or its
  // close button closes it and tells TForm::TextWindowClosed; it closes with the form's
  // window too (DestroyWindow), then without telling.
  virtual void ShowTextWindow(TForm& owner, const std::string& title, const std::string& text) = 0;
  // Closes the text window, if it is shown, without telling.
  virtual void CloseTextWindow(TForm& owner) = 0;

  // Waits for events and handles all that are pending, at least one.
  virtual void HandleEvents() = 0;
  // Makes a HandleEvents that is waiting return.
  virtual void Wake() = 0;

  // Hands `work` to the window's thread: it may be called from any thread, and the message
  // loop runs `work` on the window's thread, in HandleEvents, after what came before it.
  // Once the form's window has been destroyed (DestroyWindow), nothing posted runs.
  virtual void PostToWindowThread(TForm& form, std::function<void()> work) = 0;
};
