/*
 * Draws a run's chart for a view and produces its picture or SVG. The view's scale is split into a
 * drawing scale and a block size whose product is the scale. The chart is drawn at the view's size
 * divided by the block size, then enlarged block by block. The seed style goes through the Gantt
 * drawing; the readable style goes through its own layout.
 */
#include "export/ChartPictures.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/GlyphFace.h"
#include "canvas/ReadableGlyphFace.h"
#include "chart/ChartColours.h"
#include "chart/GanttChart.h"
#include "chart/ReadableChart.h"
#include "export/ChartSvg.h"
#include "export/ChartWordingTexts.h"
#include "export/ReadableChartSvg.h"

int ChartDrawingScale(const TChartView& view) {
  if (view.Style == TChartStyle::Seed) return 1;
  // Steps down to the largest divisor of the scale that the face supports; the loop stops at 1 at
  // the latest. Were the largest face scale 4, a scale of 6 would try 4 and then take 3, shown in
  // blocks of 2.
  int scale = std::min(view.Scale, MaxReadableFaceScale);
  while (view.Scale % scale != 0) --scale;
  return scale;
}

// Exact, since the drawing scale divides the view's scale; the seed style draws at 1, so its block
// is the whole scale.
int ChartBlockSize(const TChartView& view) { return view.Scale / ChartDrawingScale(view); }

TColor ChartBackground(const TChartView& view) {
  return view.Style == TChartStyle::Seed ? ChartColoursFor(view.HighContrast).Background : clWhite;
}

void DrawChartView(const TChartView& view, const TScheduleRun& run, TBitmap& picture, TCanvasObserver* observer) {
  // Rounds down; the edge left over shows the background.
  const int width = view.Width / ChartBlockSize(view);
  const int height = view.Height / ChartBlockSize(view);
  // The observer is set only for this drawing and cleared after it, so later drawing on the
  // picture is not reported.
  picture.Canvas()->SetObserver(observer);
  if (view.Style == TChartStyle::Seed) {
    DrawGanttChart(picture, width, height, TRect{0, 0, width, height}, run, ChartColoursFor(view.HighContrast),
                   view.TimeExtent);
  } else {
    DrawReadableChart(picture, width, height, ChartDrawingScale(view), run,
                      ChartWordingIn(view.Language, run.MachineNames, view.Searching), view.HighContrast,
                      view.TimeExtent);
  }
  picture.Canvas()->SetObserver(nullptr);
}

const TBitmap& ShownChartView(const TChartView& view, const TScheduleRun& run, TBitmap& picture,
                              TScaledPicture& shown) {
  DrawChartView(view, run, picture, nullptr);
  // Enlarges the picture by the block size onto the view's full size, filling the edge with the
  // background.
  return shown.Shown(picture, ChartBlockSize(view), view.Width, view.Height, ChartBackground(view));
}

std::string ChartSvgDocument(const TChartView& view, const TScheduleRun& run) {
  // The readable SVG is written from the chart's layout, not from recorded drawing calls.
  if (view.Style == TChartStyle::Readable) {
    const int blocks = ChartBlockSize(view);
    const int scale = ChartDrawingScale(view);
    TGlyphFace& face = ReadableGlyphFace(scale);
    const TReadableChart chart =
        LayOutReadableChart(run, ChartWordingIn(view.Language, run.MachineNames, view.Searching), view.Width / blocks,
                            view.Height / blocks, scale, view.HighContrast, face, view.TimeExtent);
    return ReadableChartSvgDocument(chart, view.Width, view.Height, blocks, scale, face);
  }
  // The seed SVG records the drawing calls through the observer at the full scale; the bitmap
  // drawn alongside is thrown away.
  TChartSvg svg(view.Width, view.Height, view.Scale, ChartBackground(view), DefaultGlyphFace());
  TBitmap picture(0, 0);
  DrawChartView(view, run, picture, &svg);
  return svg.Document();
}
