#include <gtest/gtest.h>

#include <string>

#include "ExplainedRun.h"
#include "ScheduleFixture.h"
#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/ScheduleRows.h"
#include "export/ScheduleTsv.h"

namespace {

const std::string EnglishHeader =
    "Part\tMachine 1 start\tMachine 1 finish\tMachine 2 start\tMachine 2 finish\tWaiting\n";

class ScheduleTsvOfTheTables : public ScheduleFixture {};

// The sample's schedule: machine 1's order 2, 4, 3, 5, 1, and the waiting of each part.
TEST_F(ScheduleTsvOfTheTables, OneRowPerPartInMachineOnesOrder) {
  const TScheduleRun run = Run({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  EXPECT_EQ(ScheduleTsv(ProgramScheduleRows(run), 0, TLanguage::English), EnglishHeader +
                                                                              "2\t0\t3\t3\t9\t0\n"
                                                                              "4\t3\t6\t9\t16\t3\n"
                                                                              "3\t6\t10\t16\t20\t6\n"
                                                                              "5\t10\t19\t20\t23\t1\n"
                                                                              "1\t19\t24\t24\t26\t0\n");
}

// A part with no machine-2 time is left out: it comes last, with its number alone. A part
// whose times are both 0 is scheduled like any other.
TEST_F(ScheduleTsvOfTheTables, PartsLeftOutComeLastWithEmptyCells) {
  const TScheduleRun run = Run({{4, 0}, {2, 3}, {0, 0}, {6, 0}});
  EXPECT_EQ(ScheduleTsv(ProgramScheduleRows(run), 0, TLanguage::English), EnglishHeader +
                                                                              "3\t0\t0\t0\t0\t0\n"
                                                                              "2\t0\t2\t2\t5\t0\n"
                                                                              "1\t\t\t\t\t\n"
                                                                              "4\t\t\t\t\t\n");
}

TEST_F(ScheduleTsvOfTheTables, NoPartGivesTheHeaderAlone) {
  EXPECT_EQ(ScheduleTsv(ProgramScheduleRows(Run({})), 0, TLanguage::English), EnglishHeader);
}

// --tsv --order prints the rows of the given order's schedule: for the program's own order,
// those of the program's schedule, parts left out included.
TEST_F(ScheduleTsvOfTheTables, TheProgramsOwnOrderGivenGivesTheProgramsRows) {
  for (const auto& times : {std::vector<std::pair<int32_t, int32_t>>{{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}},
                            std::vector<std::pair<int32_t, int32_t>>{{4, 0}, {2, 3}, {0, 0}, {6, 0}}}) {
    Load(times);
    const auto [run, explanation] = ExplainTables();
    std::vector<int> partNumbers;
    for (const int slot : explanation.order) partNumbers.push_back(slot + 1);
    const TOrderCheck check = CheckOrder(explanation, partNumbers);
    EXPECT_EQ(ScheduleTsv(ScheduleRowsOf(run, check.schedule.lines[0], check.schedule.lines[1]), 0, TLanguage::English),
              ScheduleTsv(ProgramScheduleRows(run), 0, TLanguage::English));
  }
}

TEST(ScheduleTsv, TheHeaderIsInTheLanguageGiven) {
  EXPECT_EQ(ScheduleTsv({}, 0, TLanguage::Russian),
            "Деталь\tСтанок 1: начало\tСтанок 1: конец\tСтанок 2: начало\tСтанок 2: конец\tОжидание\n");
}

}  // namespace
