#pragma once
// The run's schedule as the readable chart, painted on a picture at device pixels: its texts
// in DejaVu Sans baked for the screen's scale, so that it stays sharp rather than magnified.

#include "canvas/Bitmap.h"
#include "chart/ChartWording.h"
#include "chart/ReadableChartLayout.h"
#include "model/ScheduleRun.h"

class TCanvas;

// Paints the shapes in their order on `canvas`: fills and hatchings, then texts over what
// lies beneath them.
void PaintReadableChart(const TReadableChart& chart, TCanvas& canvas);

// Sizes `picture` to `width` × `height` (height first) and paints the chart there, laid out
// for `scale` (1 to the face's largest) and spanning `timeExtent` as LayOutReadableChart does.
void DrawReadableChart(TBitmap& picture, int width, int height, int scale, const TScheduleRun& run,
                       const TChartWording& wording, bool highContrast, int64_t timeExtent = 0);
