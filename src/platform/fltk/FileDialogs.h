#pragma once

struct TFileDialog;

// The system's file chooser (FLTK's Fl_Native_File_Chooser: GTK's dialog where GTK is
// installed and FLTK's option FNFCUsesGTK allows it, FLTK's own elsewhere) for the dialog:
// true with its FileName and FilterIndex as chosen, false when cancelled. A chooser that
// cannot be shown raises an Exception that says why.
bool RunFileDialog(TFileDialog& dialog);
