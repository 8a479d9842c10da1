#pragma once
// The main window's context menu and keys: Open… (Ctrl+O), Save chart as… (Ctrl+S), Copy
// (Ctrl+C), Explain (F1), High contrast and Readable chart (Ctrl+R; check items) and About, in
// the user's language;
// Ctrl+W closes the window as its close button does. A job table is drawn in the readable
// design alone: for it the Readable chart item stays checked, and choosing it changes nothing.

class TForm1;

// Fills the menu in the user's language, with every item unchecked, and gives it to the form
// with its keys.
void BindChartMenu(TForm1& form);

// The check marks as the menu's state and the data drawn have them: after each command, and
// after each reading of the data file, which may bring a job table or take it away.
void ShowMenuCheckMarks();
