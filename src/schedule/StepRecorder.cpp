/*
 * Records the schedule's steps as it runs. StepBegins appends a new step, and every other callback
 * fills in Steps.back(), so each step's other callbacks must follow its StepBegins. The machine
 * and line indexes are stored as given.
 */
#include "schedule/StepRecorder.h"

void TStepRecorder::StepBegins(int32_t now) {
  Steps.emplace_back();
  Steps.back().time = now;
}

void TStepRecorder::MachineBusy(int machine) { Steps.back().machines[machine].kind = TMachineActionKind::Busy; }

void TStepRecorder::NothingWaiting(int machine) {
  Steps.back().machines[machine].kind = TMachineActionKind::NothingWaiting;
}

void TStepRecorder::MachineStarts(int machine, int slot, int pass, int32_t start, int32_t finish) {
  Steps.back().machines[machine] = TMachineAction{TMachineActionKind::Start, slot, start, finish, pass};
}

void TStepRecorder::TimeSettled(int32_t now) { Steps.back().timeAfter = now; }

void TStepRecorder::LineReleased(int line, int slot, uint8_t stage) {
  Steps.back().released.push_back(TRelease{line, slot, stage});
}
