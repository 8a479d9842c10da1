// The start-up code: puts the FLTK window system behind the application object, runs the
// program's WinMain and destroys the forms once it has returned.

#include "platform/Application.h"
#include "platform/WinMain.h"
#include "platform/fltk/FltkBackend.h"

int main() {
  FltkBackend backend;
  Application->SetBackend(&backend);
  const int exitCode = WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
  Application->DestroyComponents();
  Application->SetBackend(nullptr);
  return exitCode;
}
