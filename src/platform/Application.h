#pragma once
// The application object: the program's path and its message boxes, shown through the
// window system's backend.

#include <string>

class TBackend;

class TApplication {
 public:
  TApplication();

  // Full path of the running program file; a test may point it elsewhere.
  std::string ExeName;

  void SetBackend(TBackend* backend) { backend_ = backend; }

  // Shows a modal message box; returns when it has been closed. Without a backend the
  // text goes to the standard error stream.
  void MessageBox(const std::string& text, const std::string& caption, unsigned flags);

 private:
  TBackend* backend_ = nullptr;
};

extern TApplication* const Application;
