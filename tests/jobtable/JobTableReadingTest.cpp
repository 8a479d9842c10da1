// Job tables as spreadsheets write them and what they read, a case per rule: the separator
// the first line chooses, quotes and trimming, the lines that hold no data, the header and
// the column of names, machines in rows, the times' decimals and the text's encoding.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "export/TableErrorTexts.h"
#include "jobtable/JobTableReading.h"

namespace {

struct ReadCase {
  const char* name;
  std::string bytes;
  TTableRows rows;
  TJobTable table;
  std::vector<TReadingNote> notes;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class TableReadings : public testing::TestWithParam<ReadCase> {};

TEST_P(TableReadings, ReadAsWritten) {
  const ReadCase& c = GetParam();
  const TTableReading reading = ReadJobTable(c.bytes, c.rows);
  ASSERT_TRUE(reading.Table) << TableErrorLine(reading.Error, TLanguage::English);
  EXPECT_EQ(reading.Table->Decimals, c.table.Decimals);
  EXPECT_EQ(reading.Table->MachineNames, c.table.MachineNames);
  EXPECT_EQ(reading.Table->JobNames, c.table.JobNames);
  EXPECT_EQ(reading.Table->Times, c.table.Times);
  ASSERT_EQ(reading.Notes.Listed.size(), c.notes.size());
  for (std::size_t i = 0; i < c.notes.size(); ++i) {
    EXPECT_EQ(reading.Notes.Listed[i].Kind, c.notes[i].Kind) << i;
    EXPECT_EQ(reading.Notes.Listed[i].Line, c.notes[i].Line) << i;
    EXPECT_EQ(reading.Notes.Listed[i].Column, c.notes[i].Column) << i;
    EXPECT_TRUE(reading.Notes.Listed[i].Arguments.empty()) << i;
  }
}

constexpr TTableRows Detect = TTableRows::Detect;
const TReadingNote MachinesInRows{1, 1, TNoteKind::MachinesInRows, {}};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Separators, TableReadings,
    testing::Values(
        ReadCase{"Tabs", "Job\tLathe\tMill\nA\t3\t4\nB\t5\t6\n", Detect,
                 {0, {"Lathe", "Mill"}, {"A", "B"}, {{3, 4}, {5, 6}}}, {}},
        ReadCase{"Semicolons", "Job;M1;M2\nA;3;4\n", Detect, {0, {"M1", "M2"}, {"A"}, {{3, 4}}}, {}},
        ReadCase{"Commas", "Job,M1,M2\nA,3,4\n", Detect, {0, {"M1", "M2"}, {"A"}, {{3, 4}}}, {}},
        // A tab chooses tabs, and the semicolons and commas of the cells stay in them.
        ReadCase{"TabBeforeSemicolonAndComma", "Job\tM;1\tM,2\nA;B\t3\t4\n", Detect,
                 {0, {"M;1", "M,2"}, {"A;B"}, {{3, 4}}}, {}},
        // Only the first line with data chooses: a tab in a later line is white space.
        ReadCase{"FirstDataLineChooses", "# a\tcomment\nA;3;4\nB;\t5\t;6\n", Detect,
                 {0, {"M1", "M2"}, {"A", "B"}, {{3, 4}, {5, 6}}}, {}},
        // A semicolon between quotes separates nothing, and so chooses nothing.
        ReadCase{"QuotedSemicolonChoosesNothing", "\"A;B\",3,4\n", Detect, {0, {"M1", "M2"}, {"A;B"}, {{3, 4}}}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Cells, TableReadings,
    testing::Values(
        ReadCase{"Quoted", "\"Job\",\"M1\",\"M2\"\n\"Smith, J.\",\"3\",4\n\"Say \"\"hi\"\"\",5,6\n", Detect,
                 {0, {"M1", "M2"}, {"Smith, J.", "Say \"hi\""}, {{3, 4}, {5, 6}}}, {}},
        // Spaces go, and tabs where they separate nothing; so does the carriage return of each line.
        ReadCase{"Trimmed", "  A  ; 3 ;4 \r\n\" B \" ;\t5\t;6\r\n", Detect,
                 {0, {"M1", "M2"}, {"A", "B"}, {{3, 4}, {5, 6}}}, {}},
        ReadCase{"CarriageReturnsAloneEndLines", "A;3;4\rB;5;6\r", Detect,
                 {0, {"M1", "M2"}, {"A", "B"}, {{3, 4}, {5, 6}}}, {}},
        ReadCase{"LinesWithoutData", "\n  \t\n# jobs\n  # more\n;;\n,\nA;3;4\n\n;;\nB;5;6", Detect,
                 {0, {"M1", "M2"}, {"A", "B"}, {{3, 4}, {5, 6}}}, {}},
        // A semicolon begins no comment: this line is the header.
        ReadCase{"HeaderBeginningWithASemicolon", ";M1;M2;M3\nA;1;2;3\n", Detect,
                 {0, {"M1", "M2", "M3"}, {"A"}, {{1, 2, 3}}}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    HeaderAndNames, TableReadings,
    testing::Values(
        ReadCase{"OnlyTimes", "1;2\n3;4\n", Detect, {0, {"M1", "M2"}, {"1", "2"}, {{1, 2}, {3, 4}}}, {}},
        ReadCase{"NamesWithoutHeader", "A;1;2\nB;3;4\n", Detect, {0, {"M1", "M2"}, {"A", "B"}, {{1, 2}, {3, 4}}}, {}},
        // One name among numbers makes the whole column names.
        ReadCase{"ANameMakesTheColumnNames", "101;1;2\nB;3;4\n", Detect,
                 {0, {"M1", "M2"}, {"101", "B"}, {{1, 2}, {3, 4}}}, {}},
        ReadCase{"HeaderOfWords", "Lathe;Mill\n1;2\n", Detect, {0, {"Lathe", "Mill"}, {"1"}, {{1, 2}}}, {}},
        ReadCase{"HeaderWithoutCorner", "Lathe;Mill\nA;1;2\nB;3;4\n", Detect,
                 {0, {"Lathe", "Mill"}, {"A", "B"}, {{1, 2}, {3, 4}}}, {}},
        // A job word or an empty first cell makes a header even of numbers.
        ReadCase{"JobWordOverNumbers", "ДЕТАЛЬ;1;2\nA;3;4\n", Detect, {0, {"1", "2"}, {"A"}, {{3, 4}}}, {}},
        ReadCase{"CyrillicJobWordInAnyCase", "рАБОТа;1;2\nA;3;4\n", Detect, {0, {"1", "2"}, {"A"}, {{3, 4}}}, {}},
        ReadCase{"EmptyCornerOverNumbers", ";1;2\n3;4;5\n", Detect, {0, {"1", "2"}, {"3"}, {{4, 5}}}, {}},
        // An empty name is the number of its machine or job.
        ReadCase{"EmptyHeaderCell", "Part;;Mill;\nA;1;2;3\n", Detect, {0, {"M1", "Mill", "M3"}, {"A"}, {{1, 2, 3}}}, {}},
        ReadCase{"EmptyJobName", "A;1;2\n;3;4\n", Detect, {0, {"M1", "M2"}, {"A", "2"}, {{1, 2}, {3, 4}}}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    MachinesInRows, TableReadings,
    testing::Values(
        ReadCase{"Detected", "M1;3;4;5\nM2;6;7;8\n", Detect,
                 {0, {"M1", "M2"}, {"1", "2", "3"}, {{3, 6}, {4, 7}, {5, 8}}}, {MachinesInRows}},
        ReadCase{"EveryKindOfLabel", "# shop\nJob;A;B\nm 1;1;2\nMachine B;3;4\nСтанок 12;5;6\nст.1;7;8\nСТ. Ж;9;10\n", Detect,
                 {0, {"m 1", "Machine B", "Станок 12", "ст.1", "СТ. Ж"}, {"A", "B"}, {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}}},
                 {{3, 1, TNoteKind::MachinesInRows, {}}}},
        ReadCase{"HeaderWithoutCorner", "A;B\nM1;1;2\nM2;3;4\n", Detect,
                 {0, {"M1", "M2"}, {"A", "B"}, {{1, 3}, {2, 4}}}, {{2, 1, TNoteKind::MachinesInRows, {}}}},
        // One first cell that is no label keeps the rows jobs.
        ReadCase{"NotEveryRowALabel", "M1;3;4\nMill;5;6\n", Detect,
                 {0, {"M1", "M2"}, {"M1", "Mill"}, {{3, 4}, {5, 6}}}, {}},
        // As the user says, with no note: machines without names, and jobs named like machines.
        ReadCase{"AskedForMachines", "5;6\n7;8\n9;10\n", TTableRows::Machines,
                 {0, {"M1", "M2", "M3"}, {"1", "2"}, {{5, 7, 9}, {6, 8, 10}}}, {}},
        ReadCase{"AskedForMachinesWithNames", ";A\nLathe;1\nMill;2\n", TTableRows::Machines,
                 {0, {"Lathe", "Mill"}, {"A"}, {{1, 2}}}, {}},
        ReadCase{"AskedForJobs", "M1;3;4\nM2;5;6\n", TTableRows::Jobs,
                 {0, {"M1", "M2"}, {"M1", "M2"}, {{3, 4}, {5, 6}}}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Times, TableReadings,
    testing::Values(
        // Every time over the most decimals of the table.
        ReadCase{"Decimals", "A;1.5;2\nB;0.25;0\n", Detect, {2, {"M1", "M2"}, {"A", "B"}, {{150, 200}, {25, 0}}}, {}},
        ReadCase{"CommaMarksDecimalsBetweenSemicolons", "A;1,5;2\n", Detect, {1, {"M1", "M2"}, {"A"}, {{15, 20}}}, {}},
        ReadCase{"CommaMarksDecimalsBetweenTabs", "A\t1,5\t2\n", Detect, {1, {"M1", "M2"}, {"A"}, {{15, 20}}}, {}},
        ReadCase{"QuotedPointBetweenCommas", "A,\"1.5\",2.25\n", Detect, {2, {"M1", "M2"}, {"A"}, {{150, 225}}}, {}},
        ReadCase{"MarkWithoutDecimals", "A;5.;7\n", Detect, {0, {"M1", "M2"}, {"A"}, {{5, 7}}}, {}},
        ReadCase{"SixDecimalsAndLeadingZeros", "A;0.000001;007\n", Detect,
                 {6, {"M1", "M2"}, {"A"}, {{1, 7000000}}}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Encodings, TableReadings,
    testing::Values(
        ReadCase{"Utf8", "Работа;Станок 1;Ст. 2\nДеталь Ё;1;2\n", Detect,
                 {0, {"Станок 1", "Ст. 2"}, {"Деталь Ё"}, {{1, 2}}}, {}},
        ReadCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFJob;M1;M2\nA;1;2\n", Detect, {0, {"M1", "M2"}, {"A"}, {{1, 2}}}, {}},
        // The same header and job in Windows-1251, noted at its first byte that is not UTF-8.
        ReadCase{"Windows1251", "\xD0\xE0\xE1\xEE\xF2\xE0;\xD1\xF2\xE0\xED\xEE\xEA 1;\xD1\xF2. 2\n\xC4\xE5\xF2\xE0\xEB\xFC \xA8;1;2\n",
                 Detect, {0, {"Станок 1", "Ст. 2"}, {"Деталь Ё"}, {{1, 2}}}, {{1, 1, TNoteKind::Windows1251Text, {}}}},
        ReadCase{"Windows1251AfterUtf8Lines", "Job;M1;M2\nA;1;2\n\xB9 3;3;4\n", Detect,
                 {0, {"M1", "M2"}, {"A", "№ 3"}, {{1, 2}, {3, 4}}}, {{3, 1, TNoteKind::Windows1251Text, {}}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
