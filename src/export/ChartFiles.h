#pragma once
// The chart of a run written to a file as PNG or SVG.

#include <string>

#include "export/ChartPictures.h"
#include "model/ScheduleRun.h"

// Write the view's picture where `path` names (see WriteOutputFile): a file is replaced whole
// or not at all. On failure `error` says why.
bool WriteChartPng(const TChartView& view, const TScheduleRun& run, const std::string& path, std::string& error);
bool WriteChartSvg(const TChartView& view, const TScheduleRun& run, const std::string& path, std::string& error);
