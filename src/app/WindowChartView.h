#pragma once
// The chart as the main window shows it now: at its client area's screen pixels, in the
// design, the contrast and the language the menu holds.

#include "export/ChartPictures.h"
#include "platform/Backend.h"

TChartView WindowChartView(const TClientPixels& client);
