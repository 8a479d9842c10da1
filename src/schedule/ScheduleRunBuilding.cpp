#include "schedule/ScheduleRunBuilding.h"

#include <string>
#include <utility>

#include "model/Tables.h"
#include "schedule/Schedule.h"
#include "schedule/StepRecorder.h"

namespace {

// The parts with data are the slots from 0 on, so that a job's index is its slot.
int SlotsWithData() {
  int slots = 0;
  while (slots < PartCapacity && Parts[slots].Stage != StageDone) ++slots;
  return slots;
}

TLine LineOf(const TMachine& machine) {
  TLine line;
  for (const TOperation* operation = machine.First; operation != nullptr; operation = operation->Next) {
    line.push_back(TTimedOperation{operation->Part, operation->Start, operation->Finish});
  }
  return line;
}

}  // namespace

TScheduleRun BuildScheduleRun(TReadingNotes notes) {
  const int slots = SlotsWithData();
  TStepRecorder recorder;
  {
    const TScheduleListening listening(recorder);
    BuildSchedule();
  }
  TScheduleRun run;
  for (int slot = 0; slot < slots; ++slot) {
    const TPart& part = Parts[slot];
    // A part that neither machine took is still waiting for machine 1.
    const TJobPlacement placement =
        part.Stage == StageWaitingForMachine1 ? TJobPlacement::NoMachine2Time : TJobPlacement::Scheduled;
    run.Jobs.push_back(TRunJob{std::to_string(slot + 1), {part.Time[0], part.Time[1]}, part.Group, placement});
  }
  run.Lines = {LineOf(Machines[0]), LineOf(Machines[1])};
  run.RowCount = RowCount;
  run.Makespan = Makespan;
  run.Steps = std::move(recorder.Steps);
  run.Notes = std::move(notes);
  return run;
}
