#pragma once
// The simulation's steps as BuildSchedule runs them, heard through the schedule's observer.

#include <cstdint>
#include <vector>

#include "model/RecordedSteps.h"
#include "schedule/ScheduleObserver.h"

class TStepRecorder : public TScheduleObserver {
 public:
  std::vector<TStep> Steps;

  void StepBegins(int32_t now) override;
  void MachineBusy(int machine) override;
  void NothingWaiting(int machine) override;
  void MachineStarts(int machine, int slot, int pass, int32_t start, int32_t finish) override;
  void TimeSettled(int32_t now) override;
  void LineReleased(int line, int slot, uint8_t stage) override;
};

// Makes `observer` the schedule's listener for as long as it lives, also when the build throws.
class TScheduleListening {
 public:
  explicit TScheduleListening(TScheduleObserver& observer) { SetScheduleObserver(&observer); }
  ~TScheduleListening() { SetScheduleObserver(nullptr); }
  TScheduleListening(const TScheduleListening&) = delete;
  TScheduleListening& operator=(const TScheduleListening&) = delete;
};
