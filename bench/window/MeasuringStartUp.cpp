// The program with a start-up for measuring it, in place of the shipped StartUp.cpp: the same
// application, form, chart and FLTK backend, with a message loop that writes "shown" on
// standard output once the first chart is on screen and then ends the program. Run as
// "lumivor-measured resize N WIDTHxHEIGHT", it then resizes its window N times around that
// size (ResizeSizes.h), from outside as a window manager does, and writes the mean time per
// resize (the chart redrawn and on screen) in milliseconds instead.

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include "ResizeSizes.h"
#include "platform/Application.h"
#include "platform/WinMain.h"
#include "platform/fltk/FltkBackend.h"
#include "platform/fltk/ProgramPath.h"

namespace {

// Handles events until the window has the size and, where FLTK waits for that (it draws a
// new or enlarged window only once the server has exposed it), has been exposed; then draws
// what is left to draw and waits until the X server has carried the drawing out.
void WaitUntilShown(Fl_Window& window, int width, int height) {
  while (window.w() != width || window.h() != height) Fl::wait();
  window.wait_for_expose();
  Fl::flush();
  XSync(fl_display, False);
}

class MeasuringBackend : public FltkBackend {
 public:
  MeasuringBackend(int resizes, WindowSize centre) : resizes_(resizes), centre_(centre) {}

  // The message loop's first turn, right after the main window was shown: measures, then
  // asks the loop to end.
  void HandleEvents() override {
    Fl_Window& window = *Fl::first_window();
    WaitUntilShown(window, FirstWidth, FirstHeight);
    if (resizes_ == 0) {
      PrintShown();
    } else {
      TimeResizes(resizes_, centre_, [&window](WindowSize size) {
        XResizeWindow(fl_display, fl_xid(&window), size.width, size.height);
        WaitUntilShown(window, size.width, size.height);
      });
    }
    Application->Terminate();
  }

 private:
  int resizes_;
  WindowSize centre_;
};

}  // namespace

int main(int argc, char** argv) {
  int resizes = 0;
  WindowSize centre{};
  const bool resizing = ParseResizeRun(argc, argv, resizes, centre);
  Application->ExeName = RunningProgramPath();
  MeasuringBackend backend(resizing ? resizes : 0, centre);
  Application->SetBackend(&backend);
  const int exitCode = WinMain(nullptr, nullptr, nullptr, SW_SHOWNORMAL);
  Application->DestroyComponents();
  Application->SetBackend(nullptr);
  return exitCode;
}
