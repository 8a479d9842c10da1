#pragma once
// The chart saved on the user's command, as PNG or SVG, exactly as lumivor-report writes it
// for the window's client size, scale and colours.

#include <string>

class TForm1;

enum class TChartFormat { Png, Svg };

// The format and the path a saved chart takes: the extension typed (".png" or ".svg", in
// any case) wins over the filter chosen in the dialog (0 PNG, 1 SVG); another name gets
// the filter's extension added.
struct TChartTarget {
  TChartFormat Format;
  std::string Path;
};
TChartTarget ChartTarget(const std::string& typed, int filterIndex);

// The system's save dialog, proposing the data file's name with ".png" beside it or, where the
// user may not write there, in the user's pictures folder; then the chart written beside its
// target and renamed over it. A box says why a file could not be written, and nothing there
// is lost.
void SaveChart(TForm1& form);
