#pragma once
// The readable chart's words from the program's texts.

#include "chart/ChartWording.h"
#include "export/Language.h"

TChartWording ChartWordingIn(TLanguage language);
