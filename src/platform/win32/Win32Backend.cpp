#include "platform/win32/Win32Backend.h"

#include "canvas/Bitmap.h"
#include "canvas/Colors.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/Form.h"
#include "platform/ShortCut.h"
#include "platform/win32/WideText.h"

// After the program's own headers: <windows.h> makes macros of names they use.
#include <windows.h>
// The drops' functions and the mouse position of a message, which need its types.
#include <shellapi.h>
#include <windowsx.h>
#undef CreateWindow

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/win32/Clipboard.h"
#include "platform/win32/ContextMenu.h"
#include "platform/win32/FileDialogs.h"
#include "platform/win32/FileFollower.h"
#include "platform/win32/PicturePainter.h"
#include "platform/win32/ScreenScale.h"
#include "platform/win32/TextWindow.h"
#include "platform/win32/UserFolders.h"

namespace {

constexpr const wchar_t* FormClass = L"LumivorForm";
constexpr const wchar_t* ApplicationClass = L"LumivorApplication";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW;  // sizable, with the system menu, minimise and maximise boxes
// The application's own window: no area on screen, only the program's button in the task
// bar under the application's title. The main window is owned by it, and so has no button of
// its own; minimising the program minimises this window, which hides the windows it owns.
constexpr DWORD ApplicationStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The form's private message of work handed to its thread: the lParam is the work, a
// std::function<void()> made with new, which the receiver deletes.
constexpr UINT PostedWorkMessage = WM_APP + 1;

std::unique_ptr<std::function<void()>> TakePostedWork(LPARAM lParam) {
  return std::unique_ptr<std::function<void()>>(reinterpret_cast<std::function<void()>*>(lParam));
}

// The key of a key message with the modifier keys held as it came.
TShortCut KeyShortCut(WPARAM key) {
  const auto held = [](int modifier) { return GetKeyState(modifier) < 0; };
  return ShortCut(static_cast<unsigned short>(key),
                  (held(VK_SHIFT) ? scShift : 0) | (held(VK_CONTROL) ? scCtrl : 0) | (held(VK_MENU) ? scAlt : 0));
}

bool StartsMinimised(int showCommand) {
  return showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINIMIZED || showCommand == SW_SHOWMINNOACTIVE ||
         showCommand == SW_FORCEMINIMIZE;
}

}  // namespace

struct Win32Backend::Windows {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  DWORD thread = GetCurrentThreadId();
  int showCommand;
  bool shown = false;
  HWND application = nullptr;
  HWND main = nullptr;
  std::atomic<HWND> postTarget{nullptr};  // main, as other threads may read it
  TForm* form = nullptr;
  int scale = 1;  // of the monitor the main window is on: it shows the form's pixels as scale × scale blocks
  PicturePainter painter;
  // An exception that a handler let out of the window procedure: it may not cross the
  // system's frames, so it waits here until the message has been dispatched.
  std::exception_ptr pending;

  explicit Windows(int command) : showCommand(command) {
    const HICON bigIcon = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    const HICON smallIcon = static_cast<HICON>(
        LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    for (const wchar_t* name : {FormClass, ApplicationClass}) {
      WNDCLASSEXW windowClass{};
      windowClass.cbSize = sizeof windowClass;
      windowClass.lpfnWndProc = WindowProcedure;
      windowClass.hInstance = instance;
      windowClass.hIcon = bigIcon;
      windowClass.hIconSm = smallIcon;
      windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      windowClass.lpszClassName = name;
      RegisterClassExW(&windowClass);  // fails harmlessly when a backend before this one registered it
    }
  }

  // The work still waiting in the queue is deleted unrun; work posted from now on finds no
  // window and is deleted by its poster.
  void Destroy() {
    form = nullptr;
    postTarget = nullptr;
    MSG posted;
    while (main != nullptr && PeekMessageW(&posted, main, PostedWorkMessage, PostedWorkMessage, PM_REMOVE)) {
      TakePostedWork(posted.lParam);
    }
    if (main != nullptr) ::DestroyWindow(main);
    if (application != nullptr) ::DestroyWindow(application);
    main = application = nullptr;
  }

  bool Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    if (form == nullptr) return false;
    return window == main ? HandleForm(message, wParam, lParam, result) : HandleApplication(message, wParam);
  }

  bool HandleForm(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
      case WM_ERASEBKGND:  // WM_PAINT covers every pixel; erasing first would only flicker
        result = 1;
        return true;
      case WM_PAINT:
        Paint();
        return true;
      case WM_SIZE:
        // The sizes the window goes through while it is created and still hidden are not
        // the program's: the first one it hears of comes when the window is shown.
        if (wParam != SIZE_MINIMIZED && IsWindowVisible(main)) ReportClientSize();
        return true;
      case WM_DPICHANGED:
        MoveToMonitorOf(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return true;
      case WM_CLOSE:
        form->Close();
        return true;
      case PostedWorkMessage:
        (*TakePostedWork(lParam))();
        return true;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:  // F10 and the keys with Alt; one the form does not take goes on, as Alt+F4 does
        return form->KeyPressed(KeyShortCut(wParam));
      case WM_CONTEXTMENU:
        return ContextMenuAsked(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      case WM_DROPFILES:
        TakeDrop(reinterpret_cast<HDROP>(wParam));
        return true;
      case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return false;
        ::ShowWindow(application, SW_MINIMIZE);
        return true;
      default:
        return false;
    }
  }

  bool HandleApplication(UINT message, WPARAM) {
    switch (message) {
      case WM_SETFOCUS:  // the task-bar button activated the program: the main window takes over
        if (IsWindowVisible(main)) SetFocus(main);
        return true;
      case WM_CLOSE:  // "Close window" on the task-bar button
        form->Close();
        return true;
      default:
        return false;
    }
  }

  // The form's client area is the window's divided by the scale, rounded down.
  void ReportClientSize() {
    RECT client;
    GetClientRect(main, &client);
    form->SizeChanged(client.right / scale, client.bottom / scale);
  }

  // The window has been moved to a monitor of `dpi`: it takes the bounds the system suggests
  // for it there and is drawn anew at that monitor's scale.
  void MoveToMonitorOf(UINT dpi, const RECT& suggested) {
    scale = ScaleOfDpi(dpi);
    SetWindowPos(main, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The window may keep its size in pixels, so that no WM_SIZE comes, while the form's changes.
    if (IsWindowVisible(main)) ReportClientSize();
    InvalidateRect(main, nullptr, FALSE);
  }

  // Asked from the keyboard (at -1, -1), the form has taken the key already. A right click
  // elsewhere than in the client area, on the caption, opens the system's menu.
  bool ContextMenuAsked(int screenX, int screenY) {
    if (screenX == -1 && screenY == -1) return true;
    POINT at{screenX, screenY};
    ScreenToClient(main, &at);
    RECT client;
    GetClientRect(main, &client);
    if (!PtInRect(&client, at)) return false;
    form->ContextMenuRequested(false);
    return true;
  }

  // The drop is finished before the form hears of it, as the form may show a box.
  void TakeDrop(HDROP drop) {
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const bool named = length > 0 && DragQueryFileW(drop, 0, path.data(), length + 1) == length;
    DragFinish(drop);
    path.resize(length);
    if (named) form->FileDropped(Utf8Text(path));
  }

  void Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(main, &paint);
    RECT client;
    GetClientRect(main, &client);
    const TImage* image = form->ClientImage();
    painter.Paint(dc, client, image != nullptr ? image->Picture() : nullptr,
                  image != nullptr ? scale / image->PictureDensity : scale,
                  image != nullptr ? image->BlockEdgeColor : clGray);
    EndPaint(main, &paint);
  }
};

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* windows = reinterpret_cast<Win32Backend::Windows*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (windows != nullptr) {
    try {
      LRESULT result;
      if (windows->Handle(window, message, wParam, lParam, result)) return result;
    } catch (...) {
      windows->pending = std::current_exception();
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

Win32Backend::Win32Backend(int showCommand) : windows_(std::make_unique<Windows>(showCommand)) {}

Win32Backend::~Win32Backend() { windows_->Destroy(); }

void Win32Backend::ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  const HWND owner = windows_->main != nullptr && IsWindowVisible(windows_->main) ? windows_->main : nullptr;
  MessageBoxW(owner, WideText(text).c_str(), WideText(caption).c_str(), flags | (owner == nullptr ? MB_TASKMODAL : 0));
}

// The client area keeps its designed size, times the monitor's scale, whatever the frame of
// this system measures.
void Win32Backend::CreateWindow(TForm& form) {
  Windows& windows = *windows_;
  windows.application = CreateWindowExW(0, ApplicationClass, WideText(Application->Title).c_str(), ApplicationStyle,
                                        form.Left, form.Top, 0, 0, nullptr, nullptr, windows.instance, &windows);
  // Sized once it is on its monitor, whose dpi it then has.
  windows.main = CreateWindowExW(0, FormClass, WideText(form.Caption).c_str(), FormStyle, form.Left, form.Top, 0, 0,
                                 windows.application, nullptr, windows.instance, &windows);
  if (windows.application == nullptr || windows.main == nullptr) {
    windows.Destroy();
    throw Exception("The main window cannot be created");
  }
  windows.form = &form;
  windows.postTarget = windows.main;
  windows.scale = ScaleOfDpi(GetDpiForWindow(windows.main));
  SetClientSize(windows.main, FormStyle, form.ClientWidth() * windows.scale, form.ClientHeight() * windows.scale);
  DragAcceptFiles(windows.main, TRUE);
}

void Win32Backend::ShowWindow(TForm&) {
  Windows& windows = *windows_;
  if (windows.shown) {
    ::ShowWindow(windows.main, SW_SHOW);
    return;
  }
  windows.shown = true;
  int command = windows.showCommand;
  if (command == SW_HIDE || command == SW_SHOWDEFAULT) command = SW_SHOWNORMAL;  // the form is always shown
  ::ShowWindow(windows.application, SW_SHOWNA);
  if (StartsMinimised(command)) {
    ::ShowWindow(windows.main, SW_SHOWNOACTIVATE);
    ::ShowWindow(windows.application, SW_SHOWMINNOACTIVE);
  } else {
    ::ShowWindow(windows.main, command);
  }
  windows.ReportClientSize();
  UpdateWindow(windows.main);
}

void Win32Backend::Repaint(TForm&) { InvalidateRect(windows_->main, nullptr, FALSE); }

void Win32Backend::DestroyWindow(TForm&) {
  follower_.reset();
  text_.reset();
  windows_->Destroy();
}

void Win32Backend::FollowFile(TForm& form, const std::string& path) {
  if (!follower_) follower_ = std::make_unique<FileFollower>([&form] { form.FileChanged(); });
  follower_->Follow(path);
}

// Sleeps until a message comes, or a change of the followed file has settled.
void Win32Backend::HandleEvents() {
  if (follower_) {
    follower_->WaitForMessages(INFINITE);
  } else {
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  DispatchMessages();
}

void Win32Backend::DispatchMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {  // a quit posted from outside the program
      Application->Terminate();
      return;
    }
    if (text_ && text_->TakeKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    if (windows_->pending) std::rethrow_exception(std::exchange(windows_->pending, nullptr));
  }
}

// A thread message that nothing handles: it only ends the wait of the loop.
void Win32Backend::Wake() { PostThreadMessageW(windows_->thread, WM_NULL, 0, 0); }

void Win32Backend::PostToWindowThread(TForm&, std::function<void()> work) {
  const HWND target = windows_->postTarget;
  if (target == nullptr) return;  // a null window would be this thread's queue
  auto posted = std::make_unique<std::function<void()>>(std::move(work));
  if (PostMessageW(target, PostedWorkMessage, 0, reinterpret_cast<LPARAM>(posted.get()))) {
    posted.release();  // the window procedure, or Destroy, deletes it
  }
}

TClientPixels Win32Backend::ClientPixels(TForm&) {
  RECT client{};
  GetClientRect(windows_->main, &client);
  return {client.right, client.bottom, windows_->scale};
}

int Win32Backend::ShowPopupMenu(TForm&, const std::vector<TMenuItem>& items, bool fromKeyboard) {
  return ShowContextMenu(windows_->main, items, fromKeyboard);
}

bool Win32Backend::ExecuteFileDialog(TForm&, TFileDialog& dialog) { return RunFileDialog(windows_->main, dialog); }

void Win32Backend::CopyToClipboard(const std::string& text) { PutOnClipboard(windows_->main, text); }

void Win32Backend::ShowTextWindow(TForm& owner, const std::string& title, const std::string& text) {
  if (!text_) text_ = std::make_unique<TextWindow>(windows_->main, [&owner] { owner.TextWindowClosed(); });
  text_->Show(title, text);
}

void Win32Backend::CloseTextWindow(TForm&) { text_.reset(); }

bool Win32Backend::MayWriteIn(const std::string& folder) { return UserMayWriteIn(folder); }

std::string Win32Backend::PicturesFolder() { return UserPicturesFolder(); }
