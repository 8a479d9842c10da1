#pragma once
// The chart of the tables as a window shows it, drawn afresh and written as PNG or SVG: the
// same pictures from the report's command line and from the window's menu.

#include <string>

#include "canvas/Bitmap.h"
#include "canvas/CanvasObserver.h"
#include "chart/ChartColours.h"

// A window's client area of Width × Height screen pixels on a screen of the whole factor
// Scale: the chart is drawn at the area over the scale, rounded down, and shown with every
// pixel as a Scale × Scale block, the edge that no whole block covers in the background.
struct TChartView {
  int Width;
  int Height;
  int Scale;
  TChartColours Colours;
};

// Draws the chart on `picture` at the view's size over its scale, reporting every drawing
// call to `observer` unless it is null.
void DrawChartView(const TChartView& view, TBitmap& picture, TCanvasObserver* observer);

// Write the view's picture where `path` names (see WriteOutputFile): a file is replaced whole
// or not at all. On failure `error` says why.
bool WriteChartPng(const TChartView& view, const std::string& path, std::string& error);
bool WriteChartSvg(const TChartView& view, const std::string& path, std::string& error);
