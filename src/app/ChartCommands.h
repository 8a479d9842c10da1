#pragma once
// The commands of the window's context menu, each on the main form's behalf.

#include <string>

#include "export/Language.h"

class TForm1;

// The system's open dialog, text files first, then job tables; the chosen file is read and
// followed as a dropped one.
void OpenDataFile(TForm1& form);
// The schedule as lumivor-report --tsv prints it for the data file, on the clipboard.
void CopySchedule(TForm1& form);
// Draws the chart again in black on white, or back in the designed colours.
void ToggleHighContrast(TForm1& form);
// Draws the chart again in the readable design, or back in the seed's; nothing for a job
// table, which is drawn in the readable design alone.
void ToggleReadableChart(TForm1& form);
// The program's name and version, what it does, its licence and its home page in a box.
void ShowAbout(TForm1& form);

// The text of the About box.
std::string AboutText(TLanguage language);
