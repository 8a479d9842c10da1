/*
 * Drawing helpers for chart tests. Draw renders the Gantt chart into the fixture's image while a
 * trace records the canvas calls. SetLine appends operations to a machine's linked list, and
 * PixelAt reads a pixel back.
 */
#include "ChartFixture.h"

#include "chart/GanttChart.h"
#include "platform/Canvas.h"
#include "platform/CanvasTrace.h"

std::vector<std::string> ChartFixture::Draw(int width, int height) {
  image.Width = width;
  image.Height = height;
  TCanvasTrace trace;
  image.Canvas()->SetObserver(&trace);
  DrawGanttChart(image, TRect{0, 0, width, height});
  // The observer is detached before returning, because `trace` is local and ends with this call.
  image.Canvas()->SetObserver(nullptr);
  return trace.Lines;
}

void ChartFixture::SetLine(int line, const std::vector<ScheduledOperation>& operations) {
  TMachine& machine = Machines[line];
  for (const ScheduledOperation& op : operations) {
    // The test's operations number parts from 1, and the record stores them from 0; Next is null
    // because each record becomes the new tail.
    TOperation* record = new TOperation{op.part - 1, op.start, op.finish, nullptr};
    (machine.First == nullptr ? machine.First : machine.Last->Next) = record;
    machine.Last = record;
  }
}

TColor ChartFixture::PixelAt(int x, int y) const {
  const TBitmap& picture = *image.Picture();
  // Pixels are stored row by row: (x, y) is at y * Width + x.
  return picture.Pixels()[y * picture.Width() + x];
}
