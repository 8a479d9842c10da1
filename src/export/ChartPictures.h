#pragma once
// The chart of a run as a window shows it, drawn afresh at a view's size and scale: the
// picture, its drawing calls and its SVG, the same from the report's command line, the
// window's menu and the page.

#include <string>

#include "canvas/Bitmap.h"
#include "canvas/CanvasObserver.h"
#include "chart/ChartColours.h"
#include "model/ScheduleRun.h"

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
void DrawChartView(const TChartView& view, const TScheduleRun& run, TBitmap& picture, TCanvasObserver* observer);

// The SVG document of the view's picture.
std::string ChartSvgDocument(const TChartView& view, const TScheduleRun& run);
