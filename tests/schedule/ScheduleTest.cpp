/*
 * Tests the two-machine schedule that ScheduleFixture builds: a worked example of Johnson's order,
 * edge cases compared operation by operation, the part selection on its own with groups and stages
 * set by hand, and releasing the machine lines twice. Operations read {part, start, end}, with
 * parts numbered from 1.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ScheduleFixture.h"
#include "TestTables.h"
#include "model/TableStates.h"
#include "schedule/Schedule.h"

namespace {

using Ops = std::vector<ScheduledOperation>;

class Schedule : public ScheduleFixture {};

// Parts 2, 4 and 3 have machine-1 time no greater than machine-2 time and come first by rising
// machine-1 time, the tie of 2 and 4 going to the lower; parts 5 and 1 follow by falling machine-2
// time.
TEST_F(Schedule, WorkedExampleFollowsJohnsonsOrder) {
  Build({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  EXPECT_EQ(LineOperations(0), (Ops{{2, 0, 3}, {4, 3, 6}, {3, 6, 10}, {5, 10, 19}, {1, 19, 24}}));
  // Machine 2 is free from 23, but part 1 leaves machine 1 only at 24, so the makespan is 24 + 2 =
  // 26.
  EXPECT_EQ(LineOperations(1), (Ops{{2, 3, 9}, {4, 9, 16}, {3, 16, 20}, {5, 20, 23}, {1, 24, 26}}));
  EXPECT_EQ(RowCount, 2);
  EXPECT_EQ(Makespan, 26);
  // clang-format off
  const int groups[] = {1, 2, 2, 2, 1, 2, 2, 2, 2, 2};
  // clang-format on
  for (int slot = 0; slot < PartCapacity; ++slot) {
    // Slots 0 and 4 have machine-1 time above machine-2 time and take group 1; every other slot
    // takes group 2, the empty ones too, since 0 > 0 is false.
    EXPECT_EQ(Parts[slot].Group, groups[slot]) << slot;
    EXPECT_EQ(Parts[slot].Stage, 4) << slot;
  }
  ExpectTableInvariants();
}

struct ScheduleCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> parts;
  Ops machine1;
  Ops machine2;
  int rowCount;
  int makespan;
};
// Lets gtest name a case by its name in failure messages.
void PrintTo(const ScheduleCase& c, std::ostream* out) { *out << c.name; }

class ScheduleCases : public ScheduleFixture, public testing::WithParamInterface<ScheduleCase> {};

// Cases with no operation at all, or with only zero-length ones, expect a makespan of 1, not 0.
TEST_P(ScheduleCases, GiveTheirOperationLists) {
  const ScheduleCase& c = GetParam();
  Build(c.parts);
  EXPECT_EQ(LineOperations(0), c.machine1);
  EXPECT_EQ(LineOperations(1), c.machine2);
  EXPECT_EQ(RowCount, c.rowCount);
  EXPECT_EQ(Makespan, c.makespan);
  ExpectTableInvariants();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ScheduleCases,
    testing::Values(
        ScheduleCase{"SecondPassTiesToLowerSlot",
                     {{6, 2}, {4, 5}, {7, 2}, {5, 5}},
                     {{2, 0, 4}, {4, 4, 9}, {1, 9, 15}, {3, 15, 22}},
                     {{2, 4, 9}, {4, 9, 14}, {1, 15, 17}, {3, 22, 24}},
                     2,
                     24},
        ScheduleCase{"NoMachine2TimeIsNeverChosen",
                     {{3, 0}, {2, 4}, {5, 1}},
                     {{2, 0, 2}, {3, 2, 7}},
                     {{2, 2, 6}, {3, 7, 8}},
                     2,
                     8},
        ScheduleCase{"ZeroMachine1TimeReleasesAtOnce",
                     {{0, 4}, {3, 2}, {2, 5}},
                     {{1, 0, 0}, {3, 0, 2}, {2, 2, 5}},
                     {{1, 0, 4}, {3, 4, 9}, {2, 9, 11}},
                     2,
                     11},
        ScheduleCase{"AllTimesZero", {{0, 0}, {0, 0}}, {{1, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}, 2, 1},
        ScheduleCase{"NoData", {}, {}, {}, 0, 1},
        ScheduleCase{"OnlyMachine1Times", {{4, 0}, {2, 0}}, {}, {}, 0, 1},
        ScheduleCase{"SinglePart", {{5, 7}}, {{1, 0, 5}}, {{1, 5, 12}}, 2, 12},
        ScheduleCase{"ZeroLengthOperationOnMachine2",
                     {{0, 5}, {0, 0}, {5, 3}},
                     {{1, 0, 0}, {2, 0, 0}, {3, 0, 5}},
                     {{1, 0, 5}, {2, 5, 5}, {3, 5, 8}},
                     2,
                     8}),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Schedule, APartThatIsNeverChosenKeepsStageZero) {
  // Slot 0's (3, 0) takes group 1, since 3 > 0, but with no machine-2 time it is never scheduled,
  // so its Stage stays 0.
  Build({{3, 0}, {2, 4}, {5, 1}});
  EXPECT_EQ(Parts[0].Stage, 0);
  EXPECT_EQ(Parts[0].Group, 1);
}

TEST_F(Schedule, SelectionPrefersGroupTwoByMachine1TimeThenTheRestByMachine2Time) {
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  for (TPart& part : Parts) part.Group = part.Time[0] > part.Time[1] ? 1 : 2;
  // SelectNextPart answers with a slot counted from 0: slots 1 and 3 tie in group 2 at machine-1
  // time 3, and the lower slot wins.
  EXPECT_EQ(SelectNextPart(0), 1);
  EXPECT_EQ(SelectNextPart(1), NoPart);  // nothing waits for machine 2 yet
  Parts[1].Stage = Parts[2].Stage = Parts[3].Stage = 4;
  // With slots 1 to 3 at Stage 4, only group 1 is left, and slot 4's machine-2 time of 3 beats
  // slot 0's 2.
  EXPECT_EQ(SelectNextPart(0), 4);
  Parts[0].Stage = 2;  // waiting for machine 2: still ranked by the same keys
  EXPECT_EQ(SelectNextPart(1), 0);
}

TEST_F(Schedule, ReleasingTheLinesTwiceDeletesNothingMore) {
  Build({{5, 2}, {3, 6}});
  ReleaseMachineLines();
  for (const TMachine& line : Machines) {
    EXPECT_EQ(line.First, nullptr);
    EXPECT_EQ(line.Last, nullptr);
  }
  ReleaseMachineLines();
  EXPECT_EQ(RowCount, 2);
  // Part 2 runs first and part 1 second, so machine 2 ends at 11, and releasing the lines leaves
  // RowCount and Makespan as they were built.
  EXPECT_EQ(Makespan, 11);
}

}  // namespace
