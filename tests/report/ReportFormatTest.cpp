/*
 * Checks the exact text of ScheduleJson, FailureJson and ScheduleText for schedules that
 * ScheduleFixture's Run builds from (machine-1, machine-2) time pairs, one pair per part. The JSON
 * pads to ten part slots and ten machines, and the text lists each machine's operations and then
 * the makespan.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScheduleFixture.h"
#include "export/RunJson.h"
#include "report/ScheduleText.h"

namespace {

class ReportFormat : public ScheduleFixture {};

TEST_F(ReportFormat, JsonHoldsEverySlotAndLineInOrder) {
  // The expected order is 2-4-3-5-1. Group 2 parts, whose first time is below their second, come
  // by rising first time (3, 3, 4), the tie kept by part number. Group 1 follows by falling second
  // time (3, 2). Machine 1 ends at 24, and part 1 then ends at 26 on machine 2.
  const TScheduleRun run = Run({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  std::string emptySlots;
  // Slots 6 to 10 hold no part, so they appear with zero times.
  for (int part = 6; part <= 10; ++part) {
    emptySlots += ",{\"part\":" + std::to_string(part) + ",\"times\":[0,0],\"group\":2,\"stage\":4}";
  }
  std::string emptyLines;
  // Machines 3 to 10 appear with empty operation lists.
  for (int machine = 3; machine <= 10; ++machine) {
    emptyLines += ",{\"machine\":" + std::to_string(machine) + ",\"operations\":[]}";
  }
  const std::string expected =
      "{\"ok\":true,\"parts\":["
      "{\"part\":1,\"times\":[5,2],\"group\":1,\"stage\":4},"
      "{\"part\":2,\"times\":[3,6],\"group\":2,\"stage\":4},"
      "{\"part\":3,\"times\":[4,4],\"group\":2,\"stage\":4},"
      "{\"part\":4,\"times\":[3,7],\"group\":2,\"stage\":4},"
      "{\"part\":5,\"times\":[9,3],\"group\":1,\"stage\":4}" +
      emptySlots +
      "],\"machines\":["
      "{\"machine\":1,\"operations\":[{\"part\":2,\"start\":0,\"finish\":3},{\"part\":4,\"start\":3,\"finish\":6},"
      "{\"part\":3,\"start\":6,\"finish\":10},{\"part\":5,\"start\":10,\"finish\":19},"
      "{\"part\":1,\"start\":19,\"finish\":24}]},"
      "{\"machine\":2,\"operations\":[{\"part\":2,\"start\":3,\"finish\":9},{\"part\":4,\"start\":9,\"finish\":16},"
      "{\"part\":3,\"start\":16,\"finish\":20},{\"part\":5,\"start\":20,\"finish\":23},"
      "{\"part\":1,\"start\":24,\"finish\":26}]}" +
      emptyLines + "],\"rowCount\":2,\"makespan\":26}";
  EXPECT_EQ(ScheduleJson(run, TLanguage::English), expected);
}

TEST_F(ReportFormat, FailureJsonCarriesTheMessage) {
  // The message is copied as given, its non-ASCII text unescaped.
  EXPECT_EQ(FailureJson("Слишком много станков", {}, TLanguage::English),
            "{\"ok\":false,\"message\":\"Слишком много станков\"}");
}

TEST_F(ReportFormat, TextListsBothMachinesAndTheLeftOutParts) {
  // Part 1 has no machine-2 time, so it is left out. Part 2 (2, 4) runs before part 3 (5, 1), and
  // machine 2 waits from 6 to 7 for part 3, giving a makespan of 8.
  EXPECT_EQ(ScheduleText(Run({{3, 0}, {2, 4}, {5, 1}})),
            "Machine 1\n  part   start  finish\n     2       0       2\n     3       2       7\n"
            "Machine 2\n  part   start  finish\n     2       2       6\n     3       7       8\n"
            "Makespan: 8\nLeft out (no machine-2 time): 1\n");
}

TEST_F(ReportFormat, TextColumnsWidenTogetherForLongTimes) {
  // 1 + 99999999 = 100000000, nine digits, so both start and finish columns grow from 8 to 10
  // characters in both machines' tables, not just where the long number sits.
  EXPECT_EQ(ScheduleText(Run({{1, 99999999}})),
            "Machine 1\n  part     start    finish\n     1         0         1\n"
            "Machine 2\n  part     start    finish\n     1         1 100000000\n"
            "Makespan: 100000000\n");
}

}  // namespace
