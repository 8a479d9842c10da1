#pragma once
// The simulation's steps as they ran: per step the current time, what each machine did, the
// time after the step and the lines released. Parts are job indices of the run, which for
// the data file are its slots.

#include <cstdint>
#include <vector>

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
