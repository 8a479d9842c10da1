#pragma once
// The test's own connection to the X server: finds the program's windows by title, reads
// their pixels, and asks them to resize or close as a window manager would.

#include <X11/Xlib.h>

#include <string>
#include <utility>
#include <vector>

#include "Picture.h"

class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // True once a window manager has said it runs (_NET_SUPPORTING_WM_CHECK on the root
  // window) and frames new windows, waited for at most `seconds`.
  bool WaitForWindowManager(double seconds);

  // The viewable top-level window with this title, or 0 when none appears within `seconds`.
  // Under a reparenting window manager the top-level window is the frame: then the window
  // with the title is the frame's child.
  Window WaitForWindow(const std::string& title, double seconds);
  // The same, of the windows that `owner` owns (WM_TRANSIENT_FOR) alone: a program may show
  // several windows of one title.
  Window WaitForOwnedWindow(const std::string& title, Window owner, double seconds);
  // True once no viewable top-level window has this title, waited for at most `seconds`.
  bool WaitUntilNoWindow(const std::string& title, double seconds);
  // The window's whole client area.
  Picture Capture(Window window);
  // What the screen shows where the window's client area lies, windows over it included.
  Picture CaptureScreenOver(Window window);
  // True once the window shows exactly `expected`, polled for at most `seconds`.
  bool WaitForPicture(Window window, const Picture& expected, double seconds);
  // Waits until the window shows more than one colour and two captures a moment apart
  // agree: it has drawn and stopped drawing.
  void WaitForSettledPicture(Window window, double seconds);

  // The window's WM_NAME and WM_ICON_NAME, decoded as older tools and window managers read
  // them, whatever type of text they hold.
  std::string OldStyleTitle(Window window);
  std::string OldStyleIconTitle(Window window);
  // The instance name of the window's WM_CLASS, by which desktops find its desktop entry.
  std::string InstanceName(Window window);

  // The title of the window this one stands for (WM_TRANSIENT_FOR), or "" if it has none:
  // the task bar shows that window instead of this one.
  std::string OwnerTitle(Window window);

  // Sets the server's resources, such as "Xft.dpi: 192\n", which the programs started next
  // read; an empty text removes them.
  void SetResources(const std::string& resources);

  // True while a window manager holds the window in a frame of its own.
  bool IsFramed(Window window);
  // The window's width and height.
  std::pair<int, int> Size(Window window);

  void Resize(Window window, int width, int height);
  // What a pager or a task bar asks of the window manager, as EWMH says: a new size for the
  // window, its maximised state, and its close.
  void AskManagerToResize(Window window, int width, int height);
  void AskManagerToMaximize(Window window);
  void AskManagerToClose(Window window);
  // Lays a black window over the middle of this one and takes it away again, as when another
  // program's window passes over it: the window then has to draw what it uncovered.
  void CoverAndUncover(Window window);
  // Maps a window as another program's, such as the user's editor, above every other.
  Window ShowWindowOnTop();
  // True when `upper` is stacked above `lower`, both top-level windows.
  bool IsAbove(Window upper, Window lower);
  // A press and release of Enter, sent to the window as the keyboard would.
  void PressEnter(Window window);
  // A press and release of the key of this X key name ("Escape", "F1", "c"), with the
  // modifier keys of `state` held (ShiftMask, ControlMask).
  void PressKey(Window window, const char* keyName, unsigned state = 0);
  // The text typed key by key, ASCII only, as slowly as a quick typist.
  void TypeText(Window window, const std::string& text);
  // In the file dialog of this title: types `typed` at the end of its name after erasing
  // `erased` characters of it, and takes it with Enter; true once the dialog is gone.
  bool ChooseInFileDialog(const std::string& title, const std::string& typed, int erased, double seconds);
  // A click of the right mouse button at (x, y) in the window.
  void RightClick(Window window, int x, int y);
  // The close request a window manager sends for the close button.
  void RequestClose(Window window);
  // Drops `uriList` as text/uri-list on the middle of the window, as a file manager does by
  // the XDND protocol; true once the window has accepted the drop and said it is done.
  bool DropUriList(Window window, const std::string& uriList, double seconds);

 private:
  std::string Title(Window window);
  // Of those owned by `owner` alone unless it is 0.
  Window FindWindow(const std::string& title, Window owner = 0);
  std::vector<Window> Children(Window window);
  void SendToManager(Window window, const char* messageType, long l0, long l1, long l2, long l3, long l4);
  // A client message of `type` about `window` with its five values, sent to `destination`
  // for the clients that select `eventMask` there (none: the destination's owner alone).
  void SendClientMessage(Window destination, long eventMask, Window window, Atom type, long l0, long l1, long l2,
                         long l3, long l4);
  std::string DecodedText(Window window, Atom property);
  void PressKeySym(Window window, KeySym symbol, unsigned state);
  Picture CaptureArea(Window drawable, int x, int y, int width, int height);
  Display* display_;
};
