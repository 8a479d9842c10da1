/*
 * Turns a monitor's dpi into the picture's whole scale, and sizes a window from its client area.
 */
#include "platform/win32/ScreenScale.h"

#include "canvas/ScaledPicture.h"

int ScaleOfDpi(UINT dpi) { return WholePictureScale(static_cast<double>(dpi) / UnscaledDpi); }

void SetClientSize(HWND window, DWORD style, int width, int height) {
  RECT outer{0, 0, width, height};
  // Adds the frame as measured at the window's own dpi; FALSE: there is no menu bar.
  AdjustWindowRectExForDpi(&outer, style, FALSE, 0, GetDpiForWindow(window));
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
