#include "schedule/Schedule.h"

#include "flowshop/JohnsonPriority.h"
#include "model/Tables.h"
#include "schedule/ScheduleObserver.h"

namespace {

constexpr int MachineCount = 2;  // only lines 0 and 1 ever take parts

TScheduleObserver Silent;
TScheduleObserver* Observer = &Silent;

struct TSelection {
  int part;
  int pass;  // the pass of the selection that chose the part
};

// The ready part that Johnson's priority puts first among those `eligible` admits, each ranked
// as a job of `side`, or NoPart.
int FirstReadyPart(uint8_t ready, TJohnsonSide side, bool (*eligible)(const TPart&)) {
  int result = NoPart;
  TJohnsonJob best{};
  for (int slot = 0; slot < PartCapacity; ++slot) {
    const TPart& part = Parts[slot];
    if (part.Stage != ready || !eligible(part)) continue;
    const TJohnsonJob job{side, part.Time[0], part.Time[1], slot};
    if (result == NoPart || JohnsonComesFirst(job, best)) {
      result = slot;
      best = job;
    }
  }
  return result;
}

// SelectNextPart, telling also which pass chose. Pass 1 ranks its parts all as front jobs, by
// machine-1 time; pass 2 all as back jobs, by machine-2 time, also a group-2 part that pass 1
// passes over.
TSelection ChooseNextPart(int machine) {
  const uint8_t ready = ReadyStage(machine);
  const int front = FirstReadyPart(ready, TJohnsonSide::Front, [](const TPart& part) {
    return part.Group == GroupNotLongerOnMachine1 && part.Time[0] < InfiniteTime;
  });
  if (front != NoPart) return {front, 1};
  return {FirstReadyPart(ready, TJohnsonSide::Back, [](const TPart& part) { return part.Time[1] > 0; }), 2};
}

void GroupParts() {
  for (TPart& part : Parts) part.Group = part.Time[0] > part.Time[1] ? GroupLongerOnMachine1 : GroupNotLongerOnMachine1;
}

void StartOperation(int machine, TSelection selection, int32_t now) {
  TMachine& line = Machines[machine];
  const int part = selection.part;
  ++Parts[part].Stage;
  TOperation* operation = new TOperation{part, now, now + Parts[part].Time[machine], nullptr};
  Observer->MachineStarts(machine, part, selection.pass, operation->Start, operation->Finish);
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
      Observer->MachineBusy(machine);
      running = true;
      continue;
    }
    const TSelection selection = ChooseNextPart(machine);
    if (selection.part == NoPart) {
      Observer->NothingWaiting(machine);
      continue;
    }
    running = true;
    StartOperation(machine, selection, now);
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
  for (int index = 0; index < MachineCapacity; ++index) {
    TMachine& line = Machines[index];
    if (line.Idle || line.Last->Finish != now) continue;
    const int part = line.Last->Part;
    ++Parts[part].Stage;
    line.Idle = true;
    Observer->LineReleased(index, part, Parts[part].Stage);
  }
}

void Simulate() {
  int32_t now = 0;
  bool running = true;
  while (running) {
    Observer->StepBegins(now);
    running = AssignFreeMachines(now);
    const int32_t next = NextFinish();
    if (next < InfiniteTime && next > now) now = next;
    Observer->TimeSettled(now);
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

int SelectNextPart(int machine) { return ChooseNextPart(machine).part; }

void BuildSchedule() {
  GroupParts();
  Simulate();
  Summarise();
}

void SetScheduleObserver(TScheduleObserver* observer) { Observer = observer != nullptr ? observer : &Silent; }
