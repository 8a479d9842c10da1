#include "schedule/Schedule.h"

#include "model/Tables.h"

namespace {

constexpr int MachineCount = 2;  // only lines 0 and 1 ever take parts

void GroupParts() {
  for (TPart& part : Parts) part.Group = part.Time[0] > part.Time[1] ? GroupLongerOnMachine1 : GroupNotLongerOnMachine1;
}

void StartOperation(int machine, int part, int32_t now) {
  TMachine& line = Machines[machine];
  ++Parts[part].Stage;
  TOperation* operation = new TOperation{part, now, now + Parts[part].Time[machine], nullptr};
  if (line.First == nullptr) {
    line.First = operation;
  } else {
    line.Last->Next = operation;
  }
  line.Last = operation;
  line.Idle = false;
}

// Lets every free machine take its next part; true while any machine is or became busy.
bool AssignFreeMachines(int32_t now) {
  bool running = false;
  for (int machine = 0; machine < MachineCount; ++machine) {
    if (!Machines[machine].Idle) {
      running = true;
      continue;
    }
    const int part = SelectNextPart(machine);
    if (part == NoPart) continue;
    running = true;
    StartOperation(machine, part, now);
  }
  return running;
}

int32_t NextFinish() {
  int32_t next = InfiniteTime;
  for (const TMachine& line : Machines) {
    if (!line.Idle && line.Last->Finish < next) next = line.Last->Finish;
  }
  return next;
}

void ReleaseFinishedLines(int32_t now) {
  for (TMachine& line : Machines) {
    if (line.Idle || line.Last->Finish != now) continue;
    ++Parts[line.Last->Part].Stage;
    line.Idle = true;
  }
}

void Simulate() {
  int32_t now = 0;
  bool running = true;
  while (running) {
    running = AssignFreeMachines(now);
    const int32_t next = NextFinish();
    if (next < InfiniteTime && next > now) now = next;
    ReleaseFinishedLines(now);
  }
}

void Summarise() {
  --RowCount;
  for (const TMachine& line : Machines) {
    if (line.First != nullptr) ++RowCount;
    for (const TOperation* operation = line.First; operation != nullptr; operation = operation->Next) {
      if (operation->Finish > Makespan) Makespan = operation->Finish;
    }
  }
}

}  // namespace

int SelectNextPart(int machine) {
  const uint8_t ready = ReadyStage(machine);
  int result = NoPart;
  int32_t best = InfiniteTime;
  for (int slot = 0; slot < PartCapacity; ++slot) {
    const TPart& part = Parts[slot];
    if (part.Stage == ready && part.Group == GroupNotLongerOnMachine1 && part.Time[0] < best) {
      result = slot;
      best = part.Time[0];
    }
  }
  if (result != NoPart) return result;

  best = 0;
  for (int slot = 0; slot < PartCapacity; ++slot) {
    const TPart& part = Parts[slot];
    if (part.Stage == ready && part.Time[1] > best) {
      result = slot;
      best = part.Time[1];
    }
  }
  return result;
}

void BuildSchedule() {
  GroupParts();
  Simulate();
  Summarise();
}
