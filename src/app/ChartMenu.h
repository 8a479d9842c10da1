#pragma once
// The main window's context menu and keys: Open… (Ctrl+O), Save chart as… (Ctrl+S), Copy
// (Ctrl+C), Explain (F1), High contrast and Readable chart (Ctrl+R; check items) and About, in
// the user's language;
// Ctrl+W closes the window as its close button does.

class TForm1;

// Fills the menu in the user's language, with every item unchecked, and gives it to the form
// with its keys.
void BindChartMenu(TForm1& form);
