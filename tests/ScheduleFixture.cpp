/*
 * Resets the global tables to a known state and writes instance times straight into the part
 * slots, without reading a file. Build then runs BuildSchedule on those slots.
 */
#include "ScheduleFixture.h"

#include "TableInvariants.h"
#include "schedule/Schedule.h"

void ScheduleFixture::Load(const std::vector<std::pair<int32_t, int32_t>>& times) {
  ResetTablesToProgramStart();
  RowCount = Makespan = 1;
  // Stage 4 marks a slot with no data and Stage 0 a slot with data, as the source-file tests also
  // expect.
  for (TPart& part : Parts) part.Stage = 4;
  for (TMachine& line : Machines) line.Idle = true;
  // Slot i takes the i-th pair, so `times` must not hold more pairs than Parts has slots.
  for (std::size_t slot = 0; slot < times.size(); ++slot) {
    Parts[slot].Time[0] = times[slot].first;
    Parts[slot].Time[1] = times[slot].second;
    Parts[slot].Stage = 0;
  }
}

void ScheduleFixture::Build(const std::vector<std::pair<int32_t, int32_t>>& times) {
  Load(times);
  BuildSchedule();
}

void ScheduleFixture::ExpectTableInvariants() { EXPECT_EQ(FirstTableViolation(), ""); }
