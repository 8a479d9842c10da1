// The limits of a job table: 1 to 500 jobs, 2 to 20 machines, either way round, and times
// whose sum stays below 2^53 units, all held exactly.

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "export/TableErrorTexts.h"
#include "jobtable/JobTableReading.h"

namespace {

// A table without header or names of `rows` rows of `columns` times each, all `time`.
std::string TableOf(int rows, int columns, const std::string& time = "1") {
  // Every cell is `time`, with semicolons between cells. For example, TableOf(2, 3) gives
  // "1;1;1\n1;1;1\n". With no header and numeric first cells, the rows read as jobs named by their
  // numbers.
  std::string text;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) text += (column > 0 ? ";" : "") + time;
    text += "\n";
  }
  return text;
}

// The same with a header of jobs and a machine label before each row.
std::string MachineRowsOf(int machines, int jobs) {
  // MachineRowsOf(2, 2) gives "Job;J1;J2\nM1;1;1\nM2;1;1\n". The M labels make detection read the
  // rows as machines, and the header line puts every machine one line lower.
  std::string text = "Job";
  for (int job = 1; job <= jobs; ++job) text += ";J" + std::to_string(job);
  text += "\n";
  for (int machine = 1; machine <= machines; ++machine) {
    text += "M" + std::to_string(machine);
    for (int job = 0; job < jobs; ++job) text += ";1";
    text += "\n";
  }
  return text;
}

std::string ErrorLine(const std::string& text, TTableRows rows = TTableRows::Detect) {
  const TTableReading reading = ReadJobTable(text, rows);
  // "(read)" stands where a table was read, so a comparison with an expected error text then fails
  // visibly.
  return reading.Table ? "(read)" : TableErrorLine(reading.Error, TLanguage::English);
}

TEST(TableLimits, AreReachedEitherWayRound) {
  const TTableReading jobs = ReadJobTable(TableOf(500, 20), TTableRows::Detect);
  ASSERT_TRUE(jobs.Table);
  EXPECT_EQ(jobs.Table->JobNames.size(), 500u);
  EXPECT_EQ(jobs.Table->JobNames.back(), "500");
  EXPECT_EQ(jobs.Table->MachineNames.back(), "M20");

  const TTableReading machines = ReadJobTable(MachineRowsOf(20, 500), TTableRows::Detect);
  ASSERT_TRUE(machines.Table);
  EXPECT_EQ(machines.Table->JobNames.size(), 500u);
  EXPECT_EQ(machines.Table->MachineNames.size(), 20u);
  // Times is indexed by job first, then machine, whichever way round the file holds them.
  EXPECT_EQ(machines.Table->Times[499][19], 1);

  const TTableReading smallest = ReadJobTable(TableOf(1, 2), TTableRows::Detect);
  ASSERT_TRUE(smallest.Table);
  EXPECT_EQ(smallest.Table->Times, (std::vector<std::vector<int64_t>>{{1, 1}}));
}

TEST(TableLimits, OnePastTellsWhereAndHowMany) {
  EXPECT_EQ(ErrorLine(TableOf(501, 2)), "line 501, column 1: the table holds 501 jobs, and at most 500 are read");
  EXPECT_EQ(ErrorLine(TableOf(1, 21)), "line 1, column 21: the table holds 21 machines, and at most 20 are read");
  EXPECT_EQ(ErrorLine(MachineRowsOf(21, 2)), "line 22, column 1: the table holds 21 machines, and at most 20 are read");
  EXPECT_EQ(ErrorLine(MachineRowsOf(2, 501)), "line 2, column 502: the table holds 501 jobs, and at most 500 are read");
  EXPECT_EQ(ErrorLine(TableOf(2, 1)),
            "the table holds the times of one machine at most, and a schedule needs two; cells are separated by tabs, "
            "semicolons or commas");
}

// Rows and cells past those a table could hold are counted, not kept.
TEST(TableLimits, CountAHugeTableWhole) {
  // The place reported is the first row past the limit, but the count is that of the whole table.
  EXPECT_EQ(ErrorLine(TableOf(100000, 2)), "line 501, column 1: the table holds 100000 jobs, and at most 500 are read");
  EXPECT_EQ(ErrorLine(TableOf(2, 100000), TTableRows::Machines),
            "line 1, column 501: the table holds 100000 jobs, and at most 500 are read");
  EXPECT_EQ(ErrorLine(TableOf(100000, 2), TTableRows::Machines),
            "line 21, column 1: the table holds 100000 machines, and at most 20 are read");
}

TEST(TableTimes, AreExactIntegersOverTheTablesDecimals) {
  const TTableReading reading = ReadJobTable(TableOf(30, 2, "0.1"), TTableRows::Detect);
  ASSERT_TRUE(reading.Table);
  EXPECT_EQ(reading.Table->Decimals, 1);
  int64_t sum = 0;
  // Each of the thirty cells of 0.1 is 1 unit at one decimal, so the sum is exactly 30 units, with
  // no binary rounding of 0.1.
  for (const std::vector<int64_t>& times : reading.Table->Times) sum += times[0];
  EXPECT_EQ(sum, 30);
}

TEST(TableTimes, SumUpToJustBelowTwoToThe53) {
  // At six decimals the cells are 9007199254740990 and 1 units, which add to 2^53 − 1. A second
  // unit would make 2^53, and that is refused at column 3.
  const TTableReading largest = ReadJobTable("A;9007199254.740990;0.000001\n", TTableRows::Detect);
  ASSERT_TRUE(largest.Table);
  EXPECT_EQ(largest.Table->Times[0][0] + largest.Table->Times[0][1], int64_t{9007199254740991});
  EXPECT_EQ(ErrorLine("A;9007199254.740990;0.000002\n"),
            "line 1, column 3: the times add up to too much at “0.000002”: all the times of the table together must "
            "stay below 9007199254.740992");
}

}  // namespace
