// What keeps a text from being read as a job table, each fault at its line and cell and
// with the sentence that tells the user of it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "export/TableErrorTexts.h"
#include "jobtable/JobTableReading.h"

namespace {

// Holds the raw bytes of a table, the fault it must give and the English line TableErrorLine makes
// of it.
struct ErrorCase {
  const char* name;
  std::string bytes;
  TTableFault fault;
  std::string message;  // in English, with its place
};
// Prints only the name, since the bytes may hold non-ASCII text.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class TableErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(TableErrors, NameTheirPlaceAndCell) {
  const ErrorCase& c = GetParam();
  // Each case is read with detected orientation and with rows fixed as jobs, and both readings
  // must fail alike.
  for (const TTableRows rows : {TTableRows::Detect, TTableRows::Jobs}) {
    const TTableReading reading = ReadJobTable(c.bytes, rows);
    // ASSERT, so the error is not inspected when a table was produced after all.
    ASSERT_FALSE(reading.Table);
    EXPECT_EQ(reading.Error.Fault, c.fault);
    // Columns in these messages count cells, not characters. In "A;-3;2" the "-3" is column 2.
    EXPECT_EQ(TableErrorLine(reading.Error, TLanguage::English), c.message);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cells, TableErrors,
    testing::Values(
        ErrorCase{"UnclosedQuote", "Job;M1;M2\nA;\"1;2\n", TTableFault::UnclosedQuote,
                  "line 2, column 2: the quote of “\"1;2” is not closed: a quoted cell ends with a quote on its own line"},
        // Every line counts, those without data too.
        ErrorCase{"EmptyTime", "\n# jobs\nJob;M1;Mill\n\nA;1;2\nB;1;\n", TTableFault::EmptyTime,
                  "line 6, column 3: the time of job “B” on machine “Mill” is missing"},
        ErrorCase{"NegativeTime", "A;-3;2\n", TTableFault::NegativeTime,
                  "line 1, column 2: “-3” is negative; a time is 0 or more"},
        ErrorCase{"ThousandsApartBySpace", "A;1 000;2\n", TTableFault::ThousandsSeparator,
                  "line 1, column 2: “1 000” has a thousands separator; write 1000"},
        ErrorCase{"ThousandsApartByNoBreakSpace", "A;2;1\u00A0000,5\n", TTableFault::ThousandsSeparator,
                  "line 1, column 3: “1\u00A0000,5” has a thousands separator; write 1000,5"},
        ErrorCase{"ThousandsApartByCommaBetweenCommas", "A,\"1,000\",2\n", TTableFault::ThousandsSeparator,
                  "line 1, column 2: “1,000” has a thousands separator; write 1000"},
        ErrorCase{"TooManyDecimals", "A;1.1234567;2\n", TTableFault::TooManyDecimals,
                  "line 1, column 2: “1.1234567” has more than 6 decimals"},
        ErrorCase{"NoLeadingDigit", "A;,5;2\n", TTableFault::NoLeadingDigit,
                  "line 1, column 2: “,5” needs a digit before its decimal mark; write 0,5"},
        ErrorCase{"AWordForATime", "Job;M1;M2\nA;5 h;2\n", TTableFault::NotATime,
                  "line 2, column 2: “5 h” is not a time: a time is written in digits, with one decimal point or comma at most"},
        ErrorCase{"ALongWordShownCut", "A;1;2\nB;1;" + std::string(30, 'x') + "стоп-стоп-стоп\n", TTableFault::NotATime,
                  "line 2, column 3: “" + std::string(30, 'x') + "стоп-стоп-…” is not a time: a time is written in digits, with one decimal point or comma at most"},
        ErrorCase{"SumTooLarge", "A;9007199254740991;0\nB;0;1\n", TTableFault::SumTooLarge,
                  "line 2, column 3: the times add up to too much at “1”: all the times of the table together must stay below 9007199254740992"},
        // The sum is checked over the table's decimals, each cell scaled to them without overflow.
        ErrorCase{"SumTooLargeOnceScaled", "A;9007199254740991;0.000001\n", TTableFault::SumTooLarge,
                  "line 1, column 2: the times add up to too much at “9007199254740991”: all the times of the table together must stay below 9007199254.740992"},
        ErrorCase{"DigitsPastAnyInteger", "A;1;123456789012345678901234567890\n", TTableFault::SumTooLarge,
                  "line 1, column 3: the times add up to too much at “123456789012345678901234567890”: all the times of the table together must stay below 9007199254740992"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// Faults of the table as a whole. TooFewMachines and NoJobs carry no place in their messages,
// while the rest name the line and cell where the table first fails.
INSTANTIATE_TEST_SUITE_P(
    Table, TableErrors,
    testing::Values(
        ErrorCase{"RowLonger", "A;1;2\nB;1;2;3\n", TTableFault::RowLengths,
                  "line 2, column 4: cells in this row: 4, in line 1: 3; every row needs as many"},
        ErrorCase{"RowShorter", "A;1;2\n\nB;1\n", TTableFault::RowLengths,
                  "line 3, column 3: cells in this row: 2, in line 1: 3; every row needs as many"},
        ErrorCase{"HeaderShorterThanItsCorner", "Job;M1\nA;1;2;3\n", TTableFault::RowLengths,
                  "line 1, column 3: cells in this row: 2, in line 2: 4; every row needs as many"},
        ErrorCase{"OneColumnOfTimes", "5\n6\n7\n", TTableFault::TooFewMachines,
                  "the table holds the times of one machine at most, and a schedule needs two; cells are separated by tabs, semicolons or commas"},
        ErrorCase{"SeparatedBySpaces", "A 1 2\nB 3 4\n", TTableFault::TooFewMachines,
                  "the table holds the times of one machine at most, and a schedule needs two; cells are separated by tabs, semicolons or commas"},
        ErrorCase{"Empty", "", TTableFault::NoJobs, "the table holds no job"},
        ErrorCase{"OnlyComments", "# jobs\n\n;;\n", TTableFault::NoJobs, "the table holds no job"},
        ErrorCase{"OnlyAHeader", "Job;M1;M2\n", TTableFault::NoJobs, "the table holds no job"},
        ErrorCase{"JobNamedTwice", "A;1;2\nB;1;2\nA;3;4\n", TTableFault::DuplicateJobName,
                  "line 3, column 1: “A” names two jobs; the first of them is in line 1"},
        // A job of no name is its number, and that may be the name of another.
        ErrorCase{"EmptyNameAsAnother", "A;1;2\n;3;4\n2;5;6\n", TTableFault::DuplicateJobName,
                  "line 3, column 1: “2” names two jobs; the first of them is in line 2"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });
// clang-format on

// With machines in rows the header names the jobs, and two of one name stand in one line.
TEST(TableErrors, TellTwoJobsOfTheHeaderByTheirColumns) {
  const TTableReading reading = ReadJobTable(";A;B;A\nM1;1;2;3\nM2;4;5;6\n", TTableRows::Detect);
  ASSERT_FALSE(reading.Table);
  EXPECT_EQ(TableErrorLine(reading.Error, TLanguage::English),
            "line 1, column 4: “A” names two jobs; the first of them is in column 2");
  // The failed reading still carries the note that machines were read in rows, and no other.
  ASSERT_EQ(reading.Notes.Listed.size(), 1u);
  EXPECT_EQ(reading.Notes.Listed[0].Kind, TNoteKind::MachinesInRows);
}

// A failed reading still notes what it read otherwise than written, and the cell is shown as UTF-8.
TEST(TableErrors, OfWindows1251TextShowTheCellConverted) {
  // The last cell's bytes are not UTF-8. The expected message shows them converted.
  const TTableReading reading = ReadJobTable("A;1;2\nB;1;\xEF\xFF\xF2\xFC\n", TTableRows::Detect);
  ASSERT_FALSE(reading.Table);
  EXPECT_EQ(TableErrorLine(reading.Error, TLanguage::English),
            "line 2, column 3: “пять” is not a time: a time is written in digits, with one decimal point or comma at "
            "most");
  ASSERT_EQ(reading.Notes.Listed.size(), 1u);
  EXPECT_EQ(reading.Notes.Listed[0].Kind, TNoteKind::Windows1251Text);
  EXPECT_EQ(reading.Notes.Listed[0].Line, 2);
  // The note's column 5 is the byte where the cell starts in "B;1;…" (B, ;, 1, ;, then the cell).
  // The error counts cells and gives column 3.
  EXPECT_EQ(reading.Notes.Listed[0].Column, 5);
}

}  // namespace
