#pragma once
// The simulation's steps as BuildSchedule runs them, heard through the schedule's observer:
// per step the current time, what each machine did, the time after the step and the lines
// released. Parts are slot indices.

#include <cstdint>
#include <vector>

#include "schedule/ScheduleObserver.h"

enum class TMachineActionKind { Start, Busy, NothingWaiting };

struct TMachineAction {
  TMachineActionKind kind = TMachineActionKind::NothingWaiting;
  int part = 0;  // with Start only, as are the times and the pass
  int32_t start = 0;
  int32_t finish = 0;
  int pass = 0;
};

struct TRelease {
  int machine;  // the line's index
  int part;
  uint8_t stage;  // the part's Stage after the release
};

struct TStep {
  int32_t time = 0;
  TMachineAction machines[2];
  int32_t timeAfter = 0;
  std::vector<TRelease> released;
};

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
