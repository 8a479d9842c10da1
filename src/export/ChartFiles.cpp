#include "export/ChartFiles.h"

#include "canvas/Canvas.h"
#include "canvas/GlyphFace.h"
#include "canvas/ScaledPicture.h"
#include "chart/GanttChart.h"
#include "export/ChartPng.h"
#include "export/ChartSvg.h"
#include "export/OutputFile.h"

void DrawChartView(const TChartView& view, TBitmap& picture, TCanvasObserver* observer) {
  const int width = view.Width / view.Scale;
  const int height = view.Height / view.Scale;
  picture.Canvas()->SetObserver(observer);
  DrawGanttChart(picture, width, height, TRect{0, 0, width, height}, view.Colours);
  picture.Canvas()->SetObserver(nullptr);
}

bool WriteChartPng(const TChartView& view, const std::string& path, std::string& error) {
  TBitmap picture(0, 0);
  DrawChartView(view, picture, nullptr);
  TScaledPicture scaled;
  return WritePng(scaled.Shown(picture, view.Scale, view.Width, view.Height, view.Colours.Background), path, error);
}

bool WriteChartSvg(const TChartView& view, const std::string& path, std::string& error) {
  TChartSvg svg(view.Width, view.Height, view.Scale, view.Colours.Background, DefaultGlyphFace());
  TBitmap picture(0, 0);
  DrawChartView(view, picture, &svg);
  const std::string document = svg.Document();
  return WriteOutputFile(path, BytesWriter(document), error);
}
