#pragma once
// Sets the part table as a successful reading of the given (machine-1, machine-2) times
// would, builds the schedule, and checks the invariants every built table must keep.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TestTables.h"
#include "model/ScheduleRun.h"

class ScheduleFixture : public testing::Test {
 protected:
  void SetUp() override { ResetTablesToProgramStart(); }
  void TearDown() override { ResetTablesToProgramStart(); }

  static void Load(const std::vector<std::pair<int32_t, int32_t>>& times);
  static void Build(const std::vector<std::pair<int32_t, int32_t>>& times);
  // Loads the times and builds their run, as a clean reading of them is followed.
  static TScheduleRun Run(const std::vector<std::pair<int32_t, int32_t>>& times);
  static void ExpectTableInvariants();
};
