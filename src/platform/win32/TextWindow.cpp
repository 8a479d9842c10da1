/*
 * Show creates the window the first time, then puts in the title and the text; the text is
 * converted to UTF-16 with CR LF line ends. Create registers the class, makes the frame window
 * with an edit control as its child, takes the font and sizes the window to 1000 × 600 at its dpi.
 * Procedure finds the object through the pointer stored at WM_NCCREATE and passes messages to
 * Handle, while TakeKey lets the message loop take Escape and Ctrl+A before the edit control does.
 * WM_DESTROY clears the handles, so the next Show creates the window anew.
 */
#include "platform/win32/TextWindow.h"

#include <utility>

#include "platform/win32/WideText.h"

namespace {

constexpr const wchar_t* TextWindowClass = L"LumivorText";
constexpr DWORD TextWindowStyle = WS_OVERLAPPEDWINDOW;
// ES_AUTOHSCROLL in a multiline control scrolls long lines instead of wrapping them, so the tables
// keep their columns.
constexpr DWORD TextStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                            ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL;
// The client area at 96 dpi, with room for the explanation's widest tables.
constexpr int Width = 1000;
constexpr int Height = 600;
constexpr int FontPoints = 10;

// The text control breaks lines at CR LF alone.
std::wstring WithWindowsLineEnds(const std::string& text) {
  std::wstring windows;
  for (const wchar_t character : WideText(text)) {
    if (character == L'\n') windows += L'\r';
    windows += character;
  }
  return windows;
}

// GetKeyState sets the high bit, which makes the SHORT negative, while the key is down.
bool Held(int key) { return GetKeyState(key) < 0; }

}  // namespace

TextWindow::TextWindow(HWND owner, std::function<void()> closedByUser)
    : owner_(owner), closedByUser_(std::move(closedByUser)) {}

TextWindow::~TextWindow() {
  // Destroying the window clears window_ and text_ through WM_DESTROY; the font is deleted only
  // after the control that uses it is gone.
  if (window_ != nullptr) DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

void TextWindow::Show(const std::string& title, const std::string& text) {
  const bool shown = window_ != nullptr;
  if (!shown) Create();
  SetWindowTextW(window_, WideText(title).c_str());
  SetWindowTextW(text_, WithWindowsLineEnds(text).c_str());
  if (!shown) ShowWindow(window_, SW_SHOWNORMAL);  // activated, it gives the text the focus
}

void TextWindow::Create() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = TextWindowClass;
  RegisterClassExW(&windowClass);  // fails harmlessly when a window before this one registered it

  // `this` goes in as the creation parameter that Procedure stores. The size given here is a first
  // guess, replaced below.
  window_ = CreateWindowExW(0, TextWindowClass, L"", TextWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, Width, Height,
                            owner_, nullptr, instance, this);
  // It starts at zero size; the WM_SIZE that the SetWindowPos below causes makes it fill the
  // window.
  text_ = CreateWindowExW(0, L"EDIT", L"", TextStyle, 0, 0, 0, 0, window_, nullptr, instance, nullptr);
  SendMessageW(text_, EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
  TakeFont();
  const UINT dpi = GetDpiForWindow(window_);
  // At 144 dpi, for example, the client area becomes 1500 × 900 pixels.
  RECT outer{0, 0, MulDiv(Width, dpi, 96), MulDiv(Height, dpi, 96)};
  AdjustWindowRectExForDpi(&outer, TextWindowStyle, FALSE, 0, dpi);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TextWindow::TakeFont() {
  const HFONT previous = font_;
  // Consolas where Windows has it; else the fixed-pitch face the system maps to.
  font_ = CreateFontW(-MulDiv(FontPoints, static_cast<int>(GetDpiForWindow(window_)), 72), 0, 0, 0, FW_NORMAL, FALSE,
                      FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      FIXED_PITCH | FF_MODERN, L"Consolas");
  SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  // The old font is deleted only once the control has the new one, never while it is still in use.
  if (previous != nullptr) DeleteObject(previous);
}

void TextWindow::CloseByUser() {
  // WM_DESTROY has cleared the handles before the callback runs, so the callback may call Show
  // again.
  DestroyWindow(window_);
  closedByUser_();
}

bool TextWindow::TakeKey(const MSG& message) {
  // Key-downs for other windows, and every other kind of message, go on to be dispatched as usual.
  if (window_ == nullptr || message.message != WM_KEYDOWN || (message.hwnd != text_ && message.hwnd != window_)) {
    return false;
  }
  if (message.wParam == VK_ESCAPE) {
    CloseByUser();
    return true;
  }
  if (message.wParam == 'A' && Held(VK_CONTROL)) {
    // A range from 0 to -1 selects the whole text.
    SendMessageW(text_, EM_SETSEL, 0, -1);
    return true;
  }
  return false;
}

LRESULT CALLBACK TextWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries the pointer; messages before it find self null
  // and go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<TextWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  LRESULT result = 0;
  if (self != nullptr && self->Handle(message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

bool TextWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SIZE:
      // The low and high words of lParam hold the new client width and height.
      MoveWindow(text_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return true;
    case WM_SETFOCUS:
      // Focus is passed to the control so that the caret and keys go there.
      SetFocus(text_);
      return true;
    case WM_CTLCOLORSTATIC:  // a read-only text is shown on the colour of a document, not greyed
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      return true;
    case WM_DPICHANGED: {
      TakeFont();
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }
    case WM_CLOSE:
      CloseByUser();
      return true;
    case WM_DESTROY:  // also when the main window, its owner, is destroyed
      // Returning false still lets DefWindowProcW run. The cleared handles keep the destructor
      // from destroying the window a second time.
      window_ = text_ = nullptr;
      return false;
    default:
      return false;
  }
}
