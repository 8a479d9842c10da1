#pragma once
// The whole problem and its schedule: fixed-size global tables of plain records that the
// reader, the scheduler, the chart and the main window read and write directly.
// Nothing here allocates; the operation records are created by the scheduler.

#include <cstdint>

constexpr int PartCapacity = 10;              // part slots 0..9, shown to the user as 1..10
constexpr int MachineCapacity = 10;           // machine lines 0..9; line 0 is machine 1, line 1 machine 2
constexpr int NoPart = PartCapacity;          // "no part found": one past the last slot
constexpr int32_t InfiniteTime = 1000000000;  // start value of every search for a smallest time

// A part's progress: it goes up by one at each start and each release of its operations.
// A part is ready for line m when its Stage is 2 * m, so a finished part and a slot without
// data (both StageDone) are ready for neither.
constexpr uint8_t StageWaitingForMachine1 = 0;
constexpr uint8_t StageOnMachine1 = 1;
constexpr uint8_t StageWaitingForMachine2 = 2;
constexpr uint8_t StageOnMachine2 = 3;
constexpr uint8_t StageDone = 4;
constexpr uint8_t ReadyStage(int machine) { return static_cast<uint8_t>(2 * machine); }

// Johnson's groups: machine 1 takes the group-2 parts first.
constexpr int32_t GroupLongerOnMachine1 = 1;     // Time[0] > Time[1]
constexpr int32_t GroupNotLongerOnMachine1 = 2;  // Time[0] <= Time[1]

struct TPart {
  int32_t Time[2];  // processing time on machine 1 (index 0) and machine 2 (index 1)
  int32_t Group;
  uint8_t Stage;
};

struct TOperation {
  int32_t Part;  // slot index of the part processed
  int32_t Start;
  int32_t Finish;
  TOperation* Next;
};

struct TMachine {
  TOperation* First;  // owns the line's chain of records
  TOperation* Last;   // the tail; not a second owner
  bool Idle;          // false while the last operation has not been released
};

extern TPart Parts[PartCapacity];
extern TMachine Machines[MachineCapacity];
extern int32_t RowCount;  // chart rows: lines that hold at least one operation
extern int32_t Makespan;  // chart width in time units: the latest finish, at least 1
