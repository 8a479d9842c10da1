#pragma once
// The whole problem and its schedule: fixed-size global tables of plain records that the
// reader, the scheduler, the chart and the main window read and write directly.
// Nothing here allocates; the operation records are created by the scheduler.

#include <cstdint>

constexpr int PartCapacity = 10;     // part slots 0..9, shown to the user as 1..10
constexpr int MachineCapacity = 10;  // machine lines 0..9; line 0 is machine 1, line 1 machine 2
constexpr int NoPart = PartCapacity; // "no part found": one past the last slot
constexpr int32_t InfiniteTime = 1000000000;  // start value of every search for a smallest time

// Progress of a part: 0 waiting for machine 1, 1 on machine 1, 2 waiting for machine 2,
// 3 on machine 2, 4 finished or a slot without data. Ready for line m when Stage == 2 * m.
struct TPart {
  int32_t Time[2];  // processing time on machine 1 (index 0) and machine 2 (index 1)
  int32_t Group;    // Johnson group: 1 when Time[0] > Time[1], otherwise 2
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

// Deletes every operation record of all ten lines and empties them; Idle, Parts,
// RowCount and Makespan are left as they are. A second call finds nothing to delete.
void ReleaseMachineLines();
