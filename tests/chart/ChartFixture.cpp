/*
 * Gives chart tests a drawing step over the global tables. RunOfTables copies Parts, Machines,
 * RowCount and Makespan into a TScheduleRun. Draw renders that run onto `picture` while a
 * TCanvasTrace observer records each canvas call, and SetLine appends operations to a machine's
 * list.
 */
#include "ChartFixture.h"

#include <string>

#include "canvas/Canvas.h"
#include "canvas/CanvasTrace.h"
#include "chart/GanttChart.h"
#include "model/ScheduleRun.h"
#include "model/Tables.h"

namespace {

// The tables as they stand, built or set by hand, as a run: every slot a job, both lines.
TScheduleRun RunOfTables() {
  TScheduleRun run;
  for (int slot = 0; slot < PartCapacity; ++slot) {
    // Jobs are named by slot number counting from 1 and carry both machines' times.
    run.Jobs.push_back(TRunJob{std::to_string(slot + 1), {Parts[slot].Time[0], Parts[slot].Time[1]}});
  }
  for (int line = 0; line < 2; ++line) {
    run.Lines.emplace_back();
    for (const TOperation* operation = Machines[line].First; operation != nullptr; operation = operation->Next) {
      run.Lines.back().push_back(TTimedOperation{operation->Part, operation->Start, operation->Finish});
    }
  }
  run.RowCount = RowCount;
  run.Makespan = Makespan;
  return run;
}

}  // namespace

std::vector<std::string> ChartFixture::Draw(int width, int height, const TChartColours& colours) {
  TCanvasTrace trace;
  picture.Canvas()->SetObserver(&trace);
  DrawGanttChart(picture, width, height, TRect{0, 0, width, height}, RunOfTables(), colours);
  // The observer is detached before `trace`, a local, goes out of scope.
  picture.Canvas()->SetObserver(nullptr);
  return trace.Lines;
}

void ChartFixture::SetLine(int line, const std::vector<ScheduledOperation>& operations) {
  TMachine& machine = Machines[line];
  for (const ScheduledOperation& op : operations) {
    // Parts come numbered from 1 and are stored from 0. Each record goes at the list's tail, or
    // becomes First when the list is empty.
    TOperation* record = new TOperation{op.part - 1, op.start, op.finish, nullptr};
    (machine.First == nullptr ? machine.First : machine.Last->Next) = record;
    machine.Last = record;
  }
}

TColor ChartFixture::PixelAt(int x, int y) const { return picture.Pixels()[y * picture.Width() + x]; }
