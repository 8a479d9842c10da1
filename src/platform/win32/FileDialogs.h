#pragma once
// The system's dialogs for opening a file and for saving one, owned by a window.

#include <windows.h>

struct TFileDialog;

// Shows the dialog that `dialog` asks for and waits for it: true with its FileName and
// FilterIndex as the user chose, false when it was cancelled. The save dialog asks before
// an existing file is replaced, and adds no extension to the typed name.
bool RunFileDialog(HWND owner, TFileDialog& dialog);
