/*
 * Writes a run's chart to a file. The PNG is drawn as the window shows it and then encoded; the
 * SVG document is built as text and written as bytes.
 */
#include "export/ChartFiles.h"

#include "canvas/ScaledPicture.h"
#include "export/ChartPng.h"
#include "export/OutputFile.h"

bool WriteChartPng(const TChartView& view, const TScheduleRun& run, const std::string& path, std::string& error) {
  // The bitmaps are locals; the shown picture that WritePng receives is used before they go out of
  // scope.
  TBitmap picture(0, 0);
  TScaledPicture shown;
  return WritePng(ShownChartView(view, run, picture, shown), path, error);
}

bool WriteChartSvg(const TChartView& view, const TScheduleRun& run, const std::string& path, std::string& error) {
  const std::string document = ChartSvgDocument(view, run);
  return WriteOutputFile(path, BytesWriter(document), error);
}
