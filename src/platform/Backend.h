#pragma once
// What the application object and its forms need of a window system. The FLTK backend is
// the real one; tests put a recording backend in its place. The program has one window,
// so the backend keeps the window of one form.

#include <string>

class TForm;

class TBackend {
 public:
  virtual ~TBackend() = default;

  // Shows a modal box and returns when the user has closed it.
  virtual void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;

  // Creates the form's window, still hidden, with its caption, bounds and the program's icon.
  // The window reports its size changes to TForm::SizeChanged, close requests to
  // TForm::Close, and a file dropped on it to TForm::FileDropped once the drop is over.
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

  // Waits for events and handles all that are pending, at least one.
  virtual void HandleEvents() = 0;
  // Makes a HandleEvents that is waiting return.
  virtual void Wake() = 0;
};
