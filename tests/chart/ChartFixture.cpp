#include "ChartFixture.h"

#include "canvas/Canvas.h"
#include "canvas/CanvasTrace.h"
#include "chart/GanttChart.h"

std::vector<std::string> ChartFixture::Draw(int width, int height, const TChartColours& colours) {
  TCanvasTrace trace;
  picture.Canvas()->SetObserver(&trace);
  DrawGanttChart(picture, width, height, TRect{0, 0, width, height}, colours);
  picture.Canvas()->SetObserver(nullptr);
  return trace.Lines;
}

void ChartFixture::SetLine(int line, const std::vector<ScheduledOperation>& operations) {
  TMachine& machine = Machines[line];
  for (const ScheduledOperation& op : operations) {
    TOperation* record = new TOperation{op.part - 1, op.start, op.finish, nullptr};
    (machine.First == nullptr ? machine.First : machine.Last->Next) = record;
    machine.Last = record;
  }
}

TColor ChartFixture::PixelAt(int x, int y) const { return picture.Pixels()[y * picture.Width() + x]; }
