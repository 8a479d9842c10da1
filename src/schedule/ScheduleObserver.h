#pragma once
// What the simulation does, told to a listener as it does it, so that the steps can be shown
// exactly as they ran. The schedule behaves the same with or without a listener; with none,
// nothing is told.

#include <cstdint>

class TScheduleObserver {
 public:
  virtual ~TScheduleObserver() = default;

  // A step begins at the current time `now`.
  virtual void StepBegins(int32_t /*now*/) {}
  // Machine `machine` (0 or 1) is still busy with its last operation.
  virtual void MachineBusy(int /*machine*/) {}
  // Machine `machine` found no ready part.
  virtual void NothingWaiting(int /*machine*/) {}
  // Machine `machine` starts the part in `slot`, chosen by `pass` (1 or 2) of the selection.
  virtual void MachineStarts(int /*machine*/, int /*slot*/, int /*pass*/, int32_t /*start*/, int32_t /*finish*/) {}
  // The current time after the next-time search.
  virtual void TimeSettled(int32_t /*now*/) {}
  // Line `line` is released; its last operation's part has reached `stage`.
  virtual void LineReleased(int /*line*/, int /*slot*/, uint8_t /*stage*/) {}
};

// The listener of every following BuildSchedule, or none with nullptr (the start state).
void SetScheduleObserver(TScheduleObserver* observer);
