#pragma once
// The chart of a run as a window shows it, drawn afresh at a view's size and scale: the
// picture, its drawing calls and its SVG, the same from the report's command line, the
// window's menu and the page.

#include <cstdint>
#include <string>

#include "canvas/Bitmap.h"
#include "canvas/CanvasObserver.h"
#include "canvas/ScaledPicture.h"
#include "chart/ChartStyle.h"
#include "export/Language.h"
#include "model/ScheduleRun.h"

// A window's client area of Width × Height screen pixels on a screen of the whole factor
// Scale. The seed's chart is drawn at the area over the scale, rounded down, and shown with
// every pixel as a Scale × Scale block; the readable chart is drawn at the screen's pixels
// for scales up to its face's largest, beyond them at the largest that divides the scale, in
// blocks. The edge that no whole block covers shows the chart's background.
struct TChartView {
  int Width;
  int Height;
  int Scale;
  TChartStyle Style = TChartStyle::Seed;
  bool HighContrast = false;
  TLanguage Language = TLanguage::English;  // of the readable chart's words
  // The time the chart's width spans where it is more than the run's makespan: that of the
  // longer of two charts shown one under the other at one scale. 0 for the makespan.
  int64_t TimeExtent = 0;
  bool Searching = false;  // the readable chart's caption says that a shorter order is being sought
};

// The scale the view's picture is laid out for, and the blocks it is shown in: their product
// is the view's scale.
int ChartDrawingScale(const TChartView& view);
int ChartBlockSize(const TChartView& view);
TColor ChartBackground(const TChartView& view);

// Draws the chart on `picture` at the view's size over its blocks, reporting every drawing
// call to `observer` unless it is null.
void DrawChartView(const TChartView& view, const TScheduleRun& run, TBitmap& picture, TCanvasObserver* observer);

// The view's picture as its window shows it, at the view's size: `picture` drawn afresh, and
// shown in blocks through `shown`, which keeps them.
const TBitmap& ShownChartView(const TChartView& view, const TScheduleRun& run, TBitmap& picture, TScaledPicture& shown);

// The SVG document of the view's picture.
std::string ChartSvgDocument(const TChartView& view, const TScheduleRun& run);
