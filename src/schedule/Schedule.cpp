#include "schedule/Schedule.h"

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

// SelectNextPart, telling also which pass chose.
TSelection ChooseNextPart(int machine) {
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
  if (result != NoPart) return {result, 1};

  best = 0;
  for (int slot = 0; slot < PartCapacity; ++slot) {
    const TPart& part = Parts[slot];
    if (part.Stage == ready && part.Time[1] > best) {
      result = slot;
      best = part.Time[1];
    }
  }
  return {result, 2};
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
