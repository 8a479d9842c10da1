#include "chart/GanttChart.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/IntToStr.h"
#include "chart/ChartArithmetic.h"
#include "model/ScheduleRun.h"

namespace {

constexpr int32_t AxisX = 25;  // time 0; the drawing width ends 15 pixels before the edge

struct ChartScale {
  int32_t W;  // drawing width
  int32_t H;  // y of the bottom row's base
  float sx;   // pixels per time unit
  float sy;   // row height
  int32_t rows;
};

// The data file's times and finishes lie below InfiniteTime: they are 32-bit values.
int32_t Time32(int64_t time) { return static_cast<int32_t>(time); }

ChartScale ScaleFor(int width, int height, const TScheduleRun& run, int64_t timeExtent) {
  ChartScale scale{};
  scale.W = Minus(width, 40);
  scale.H = Minus(height, 20);
  // Zero counts (an empty schedule, or no data yet) draw as one: no division by 0.
  scale.rows = run.RowCount != 0 ? run.RowCount : 1;
  const int64_t spanned = std::max(run.Makespan, timeExtent);
  scale.sx = SingleQuotient(scale.W, spanned != 0 ? Time32(spanned) : 1);
  scale.sy = SingleQuotient(scale.H, scale.rows);
  return scale;
}

void DrawAxisAndBaselines(TCanvas& canvas, const ChartScale& scale) {
  canvas.MoveTo(AxisX, 10);
  canvas.LineTo(AxisX, scale.H);
  for (int32_t c = 0; c < scale.rows; ++c) {
    canvas.LineTo(Plus(scale.W, AxisX), Truncated(scale.H - Scaled(c, scale.sy)));
    canvas.MoveTo(AxisX, Truncated(scale.H - Scaled(c + 1, scale.sy)));
  }
}

// An open bar half a row high standing on `base`, its part number inside, its start and
// finish below its sides. The bar is drawn last, over its own labels' cells.
void DrawOperation(TCanvas& canvas, const ChartScale& scale, const TTimedOperation& operation, const TRunJob& job,
                   int32_t base) {
  const int32_t start = Time32(operation.start);
  const int32_t finish = Time32(operation.finish);
  const int32_t x1 = Truncated(Scaled(start, scale.sx));
  const int32_t x2 = Truncated(Scaled(finish, scale.sx));
  const int32_t labelY = Truncated(base - scale.sy * Exact{0.25} - 7);
  canvas.TextOut(Plus(Plus(x1, x2) / 2, 23), labelY, job.Label);
  if (start != 0) canvas.TextOut(Plus(x1, 19), Plus(base, 2), IntToStr(start));
  canvas.TextOut(Plus(x2, 19), Plus(base, 2), IntToStr(finish));

  const int32_t top = Truncated(base - scale.sy * Exact{0.5});
  canvas.MoveTo(Plus(x1, AxisX), base);
  canvas.LineTo(Plus(x1, AxisX), top);
  canvas.LineTo(Plus(x2, AxisX), top);
  canvas.LineTo(Plus(x2, AxisX), base);
}

// Rows are given to the lines that hold operations, counted upward in slot order; each is
// labelled with its line's own number.
void DrawRows(TCanvas& canvas, const ChartScale& scale, const TScheduleRun& run) {
  int32_t r = 0;
  for (int m = 0; m < static_cast<int>(run.Lines.size()); ++m) {
    if (run.Lines[m].empty()) continue;
    const int32_t base = Minus(scale.H, Truncated(Scaled(r, scale.sy)));
    canvas.TextOut(5, Minus(base, 10), IntToStr(m + 1));
    ++r;
    for (const TTimedOperation& operation : run.Lines[m]) {
      DrawOperation(canvas, scale, operation, run.Jobs[operation.part], base);
    }
  }
}

}  // namespace

void DrawGanttChart(TBitmap& picture, int width, int height, const TRect& clientRect, const TScheduleRun& run,
                    const TChartColours& colours, int64_t timeExtent) {
  picture.SetHeight(height);
  picture.SetWidth(width);
  TCanvas& canvas = *picture.Canvas();
  canvas.Brush.Color = colours.Background;
  canvas.Pen.Color = colours.Lines;
  canvas.Font.Color = colours.Texts;
  canvas.FillRect(clientRect);

  const ChartScale scale = ScaleFor(width, height, run, timeExtent);
  DrawAxisAndBaselines(canvas, scale);
  DrawRows(canvas, scale, run);
}
