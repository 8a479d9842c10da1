#pragma once
// The program is aware of each monitor's own dpi (its manifest says so): on a dense monitor
// its window is sized and drawn in the monitor's pixels, larger by a whole factor k, and the
// system scales nothing of it.

#include <windows.h>

constexpr UINT UnscaledDpi = 96;

// The whole factor k of a monitor of `dpi`: dpi over 96, rounded, from 1 to 8.
int ScaleOfDpi(UINT dpi);

// The window's size for a client area of `width` × `height` of the monitor's pixels, with the
// frame the window has at its own dpi; its position stays.
void SetClientSize(HWND window, DWORD style, int width, int height);
