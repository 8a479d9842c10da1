#pragma once
// What the application object needs of a window system. The FLTK backend is the real one;
// tests put a recording backend in its place.

#include <string>

class TBackend {
 public:
  virtual ~TBackend() = default;
  // Shows a modal box and returns when the user has closed it.
  virtual void ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
};
