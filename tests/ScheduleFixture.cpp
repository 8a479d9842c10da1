#include "ScheduleFixture.h"

#include "schedule/Schedule.h"

void ScheduleFixture::Load(const std::vector<std::pair<int32_t, int32_t>>& times) {
  ResetTablesToProgramStart();
  RowCount = Makespan = 1;
  for (TPart& part : Parts) part.Stage = 4;
  for (TMachine& line : Machines) line.Idle = true;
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

void ScheduleFixture::ExpectTableInvariants() {
  int nonEmptyLines = 0;
  int32_t machine1Finish[PartCapacity];
  bool onMachine1[PartCapacity] = {};
  for (int m = 0; m < MachineCapacity; ++m) {
    const TMachine& line = Machines[m];
    EXPECT_TRUE(line.Idle) << "line " << m;
    EXPECT_EQ(line.First == nullptr, line.Last == nullptr) << "line " << m;
    if (m >= 2) {
      EXPECT_EQ(line.First, nullptr) << "line " << m;
    }
    nonEmptyLines += line.First != nullptr;

    bool seen[PartCapacity] = {};
    const TOperation* previous = nullptr;
    for (const TOperation* op = line.First; op != nullptr; previous = op, op = op->Next) {
      ASSERT_GE(op->Part, 0);
      ASSERT_LT(op->Part, PartCapacity);
      EXPECT_FALSE(seen[op->Part]) << "part " << op->Part + 1 << " twice on line " << m;
      seen[op->Part] = true;
      EXPECT_EQ(op->Finish, op->Start + Parts[op->Part].Time[m < 2 ? m : 0]);
      EXPECT_LE(op->Finish, Makespan);
      if (previous != nullptr) {
        EXPECT_GE(op->Start, previous->Finish);
      }
      if (m == 0) {
        onMachine1[op->Part] = true;
        machine1Finish[op->Part] = op->Finish;
      }
      if (m == 1) {
        ASSERT_TRUE(onMachine1[op->Part]) << "part " << op->Part + 1;
        EXPECT_GE(op->Start, machine1Finish[op->Part]);
      }
      if (op->Next == nullptr) {
        EXPECT_EQ(op, line.Last);
      }
    }
  }
  EXPECT_EQ(RowCount, nonEmptyLines);
  EXPECT_GE(Makespan, 1);
  for (const TPart& part : Parts) EXPECT_LE(part.Stage, 4);
}
