#pragma once
// Draws the chart of the global tables, as a run holds them, on a picture that fills the
// window's client area, and hands back the drawing calls as trace lines.

#include <string>
#include <vector>

#include "ScheduleFixture.h"
#include "canvas/Bitmap.h"
#include "canvas/Colors.h"
#include "chart/ChartColours.h"

class ChartFixture : public ScheduleFixture {
 protected:
  std::vector<std::string> Draw(int width, int height, const TChartColours& colours = DesignedChartColours);
  // Replaces the tables' operations on `line` (parts numbered from 1).
  static void SetLine(int line, const std::vector<ScheduledOperation>& operations);
  TColor PixelAt(int x, int y) const;

  TBitmap picture{0, 0};
};
