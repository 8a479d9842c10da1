/*
 * Fills the global part table with the given (machine-1, machine-2) times and then either builds
 * the schedule or builds a run from it. Load comes first for both: it clears the tables, fills
 * slots from 0 in the order given and marks each part as waiting for machine 1.
 */
#include "ScheduleFixture.h"

#include "TableInvariants.h"
#include "model/TableStates.h"
#include "schedule/Schedule.h"
#include "schedule/ScheduleRunBuilding.h"

void ScheduleFixture::Load(const std::vector<std::pair<int32_t, int32_t>>& times) {
  // Clears what an earlier build left before the tables are prepared for this run.
  ResetTablesToProgramStart();
  PrepareTablesForRun();
  int slot = 0;
  for (const auto& [machine1, machine2] : times) {
    Parts[slot].Time[0] = machine1;
    Parts[slot].Time[1] = machine2;
    Parts[slot].Stage = StageWaitingForMachine1;
    ++slot;
  }
}

void ScheduleFixture::Build(const std::vector<std::pair<int32_t, int32_t>>& times) {
  Load(times);
  BuildSchedule();
}

void ScheduleFixture::ExpectTableInvariants() { EXPECT_EQ(FirstTableViolation(), ""); }

TScheduleRun ScheduleFixture::Run(const std::vector<std::pair<int32_t, int32_t>>& times) {
  Load(times);
  return BuildScheduleRun({});
}
