#include "export/ChartPictures.h"

#include "canvas/Canvas.h"
#include "canvas/GlyphFace.h"
#include "chart/GanttChart.h"
#include "export/ChartSvg.h"

void DrawChartView(const TChartView& view, const TScheduleRun& run, TBitmap& picture, TCanvasObserver* observer) {
  const int width = view.Width / view.Scale;
  const int height = view.Height / view.Scale;
  picture.Canvas()->SetObserver(observer);
  DrawGanttChart(picture, width, height, TRect{0, 0, width, height}, run, view.Colours);
  picture.Canvas()->SetObserver(nullptr);
}

std::string ChartSvgDocument(const TChartView& view, const TScheduleRun& run) {
  TChartSvg svg(view.Width, view.Height, view.Scale, view.Colours.Background, DefaultGlyphFace());
  TBitmap picture(0, 0);
  DrawChartView(view, run, picture, &svg);
  return svg.Document();
}
