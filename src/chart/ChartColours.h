#pragma once
// The chart's colours: the designed fuchsia on grey, and black on white for readers who
// cannot make out the designed texts (their contrast is about 1.3 : 1). The geometry is the
// same in both.

#include "canvas/Colors.h"

struct TChartColours {
  TColor Background;  // also the odd edge of a picture shown in blocks
  TColor Lines;
  TColor Texts;
};

constexpr TChartColours DesignedChartColours{clGray, clWhite, clFuchsia};
constexpr TChartColours HighContrastChartColours{clWhite, clBlack, clBlack};

// The colours of the picture with high contrast asked for or not.
constexpr const TChartColours& ChartColoursFor(bool highContrast) {
  return highContrast ? HighContrastChartColours : DesignedChartColours;
}
