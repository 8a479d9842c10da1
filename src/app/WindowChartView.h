#pragma once
// The chart as the main window shows it now: at its client area's screen pixels, in the
// design, the contrast and the language the menu holds, a job table in the readable design,
// its caption saying so while the table's search runs.

#include "export/ChartPictures.h"
#include "platform/Backend.h"

TChartView WindowChartView(const TClientPixels& client);

// Whether the window draws the readable design: as the menu holds it, and always for a job
// table, whose machines the seed's design has no rows for.
bool ChartIsReadable();
