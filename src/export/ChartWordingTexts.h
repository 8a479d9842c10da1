#pragma once
// The readable chart's words from the program's texts.

#include <string>
#include <vector>

#include "chart/ChartWording.h"
#include "export/Language.h"

// The machines go by the names given, where there are any, else by their numbers. While
// `searching`, the caption says that a shorter order is being sought.
TChartWording ChartWordingIn(TLanguage language, const std::vector<std::string>& machineNames = {},
                             bool searching = false);
