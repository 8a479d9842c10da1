/*
 * Checks the explanation document built from a job table and the flow-shop solution SolveFlowShop
 * gives for it. A TDocument is walked as a list of sections, each a list of blocks whose first
 * block is the heading. Small helpers pick out headings, tables and sentences by block kind. A
 * fixture of four jobs on three machines in tenths is traced through the lower bound, Johnson's
 * three-machine case, Palmer, CDS, NEH, the comparison of methods and the chart's schedule. Other
 * tests cover two-machine Johnson, more than 12 jobs, optima that are not proved, the search and
 * branch and bound, and a given order set beside the chart's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "export/TableExplanationDocument.h"
#include "export/TableExplanationText.h"
#include "flowshop/Solving.h"

namespace {

using TRow = std::vector<std::string>;

// A table whose jobs are J1, J2, …
TJobTable Numbered(int decimals, std::vector<std::string> machines, TProcessingTimes times) {
  // The names are filled after construction so there is one per row of times: three rows get J1,
  // J2, J3. Decimals sets how the integer times print: with 1, 30 reads 3.0; with 2, 90 reads
  // 0.90.
  TJobTable table{decimals, std::move(machines), {}, std::move(times)};
  for (std::size_t job = 0; job < table.Times.size(); ++job) table.JobNames.push_back("J" + std::to_string(job + 1));
  return table;
}

// Eleven jobs on four machines, too many to try every order, where the best found (78) stays
// above the lower bound (77).
TJobTable ElevenJobs() {
  // The tests below fix these figures. NEH alone finds 78 against the bound 77. The default search
  // and branch and bound reach 77 and prove it. An effort of 10 with no nodes stays at 78.
  return Numbered(0, {"M1", "M2", "M3", "M4"},
                  {{5, 9, 8, 10},
                   {9, 3, 10, 1},
                   {9, 4, 5, 8},
                   {4, 8, 8, 7},
                   {3, 5, 6, 3},
                   {8, 9, 3, 2},
                   {6, 2, 7, 9},
                   {1, 7, 4, 6},
                   {7, 6, 2, 5},
                   {2, 1, 9, 4},
                   {10, 8, 1, 7}});
}

// Lists headings in document order, so the tests that compare them also fix the order of the
// sections.
std::vector<std::string> Headings(const TDocument& document) {
  std::vector<std::string> headings;
  for (const TSection& section : document) {
    if (section.front().kind == TBlockKind::Heading) headings.push_back(section.front().text);
  }
  return headings;
}

// The section under `heading`, or none (and a failure).
TSection SectionOf(const TDocument& document, const std::string& heading) {
  // Returns the first section whose heading matches exactly. The empty section returned on a miss
  // has no tables, so a later .at(0) throws and ends that test.
  for (const TSection& section : document) {
    if (section.front().kind == TBlockKind::Heading && section.front().text == heading) return section;
  }
  ADD_FAILURE() << "no section " << heading;
  return {};
}

// Gives the section's tables in order, so the tests address them by position: at(0) is the first
// table in the section.
std::vector<TRows> Tables(const TSection& section) {
  std::vector<TRows> tables;
  for (const TBlock& block : section) {
    if (block.kind == TBlockKind::Table) tables.push_back(block.rows);
  }
  return tables;
}

std::vector<std::string> Sentences(const TSection& section) {
  std::vector<std::string> sentences;
  for (const TBlock& block : section) {
    if (block.kind == TBlockKind::Sentence) sentences.push_back(block.text);
  }
  return sentences;
}

// Matches whole sentences only; a sentence with a different number or punctuation does not count.
bool Holds(const std::vector<std::string>& sentences, const std::string& sentence) {
  return std::find(sentences.begin(), sentences.end(), sentence) != sentences.end();
}

bool HasRow(const TRows& rows, const TRow& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

// Joins the sentences one per line for failure messages, so a miss shows everything the section
// held.
std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Four jobs on three machines in tenths. Johnson's condition holds by the saw (least 3.0 ≥ the
// drill's most 2.5); the paint shop gives the lower bound 5.5 + 14.0, which Gear, Hub, Pin,
// Shaft reaches.
class FourJobsOnThreeMachines : public testing::Test {
 protected:
  // The times are in tenths: Gear's 30, 25, 40 read 3.0, 2.5, 4.0. The bound for Paint is the
  // least Saw+Drill (5.5, shared by Gear, Shaft and Hub), plus Paint's total 4.0+2.0+5.0+3.0 =
  // 14.0, plus nothing after it: 19.5.
  const TJobTable table{1,
                        {"Saw", "Drill", "Paint"},
                        {"Gear", "Shaft", "Hub", "Pin"},
                        {{30, 25, 40}, {45, 10, 20}, {35, 20, 50}, {50, 15, 30}}};
  // Best runs every method shown below and tries all 4! orders. gtest builds a new fixture for
  // each test, so each test gets its own copies.
  const TFlowShopSolution solution = SolveFlowShop(table.Times, TFlowShopMethod::Best);
  const TDocument document = TableExplanationDocument(table, solution, {}, TLanguage::English);
};

TEST_F(FourJobsOnThreeMachines, GoesThroughTheTableTheBoundEachMethodTheOptimumAndTheChartsOrder) {
  EXPECT_EQ(Headings(document),
            (std::vector<std::string>{"The jobs and their times", "The lower bound", "Johnson's three-machine case",
                                      "Palmer", "CDS", "NEH", "The methods compared",
                                      "The chart's order (the best found)", "Idle time"}));
  const TRows jobs = Tables(SectionOf(document, "The jobs and their times")).at(0);
  EXPECT_EQ(jobs.front(), (TRow{"job", "Saw", "Drill", "Paint"}));
  // Shaft's times 45, 10, 20 in tenths.
  EXPECT_TRUE(HasRow(jobs, {"Shaft", "4.5", "1.0", "2.0"}));
}

// Each machine's share of the bound: the least time before it, its work, the least after.
TEST_F(FourJobsOnThreeMachines, ShowsWhichMachineGivesTheLowerBound) {
  const TSection bound = SectionOf(document, "The lower bound");
  const TRows rows = Tables(bound).at(0);
  // Saw has nothing before it and 3.0+4.5+3.5+5.0 = 16.0 of work. The least Drill+Paint after it
  // is Shaft's 1.0+2.0 = 3.0, giving 19.0. Paint's 19.5 is the larger, so Paint gives the bound.
  EXPECT_TRUE(HasRow(rows, {"Saw", "0.0", "16.0", "3.0", "19.0"}));
  EXPECT_TRUE(HasRow(rows, {"Paint", "5.5", "14.0", "0.0", "19.5"}));
  EXPECT_TRUE(Holds(Sentences(bound), "Lower bound: 19.5, given by machine Paint."));
}

// The condition with its numbers, the virtual times, and Johnson's steps on them with the
// open places; the tie of 5.5 goes to the earlier job.
TEST_F(FourJobsOnThreeMachines, WorksJohnsonsThreeMachineCaseOnTheVirtualTimes) {
  const TSection three = SectionOf(document, "Johnson's three-machine case");
  const std::vector<std::string> sentences = Sentences(three);
  // The least Saw time is Gear's 3.0, against Drill's most, Hub's 2.5. Paint's least is Shaft's
  // 2.0, below 2.5, so that condition fails. One condition that holds is enough for the verdict
  // below.
  EXPECT_TRUE(Holds(sentences, "min Saw = 3.0 ≥ max Drill = 2.5: holds")) << Listed(sentences);
  EXPECT_TRUE(Holds(sentences, "min Paint = 2.0 ≥ max Drill = 2.5: fails"));
  const std::vector<TRows> tables = Tables(three);
  ASSERT_EQ(tables.size(), 2u);
  // Each virtual time is a sum over two adjacent machines: Pin gets 5.0+1.5 = 6.5 and 1.5+3.0 =
  // 4.5.
  EXPECT_EQ(tables[0].front(), (TRow{"job", "Saw+Drill", "Drill+Paint"}));
  EXPECT_TRUE(HasRow(tables[0], {"Pin", "6.5", "4.5"}));
  // The least virtual time, Shaft's 3.0 on Drill+Paint, is placed last. Pin's 4.5 on the same side
  // takes the last open place. Gear and Hub tie at 5.5 on Saw+Drill; Gear, the earlier job, goes
  // first and Hub fills the remaining place.
  EXPECT_EQ(tables[1], (TRows{{"step", "least time", "job", "machine", "placed", "sequence"},
                              {"1", "3.0", "Shaft", "Drill+Paint", "last", "_, _, _, Shaft"},
                              {"2", "4.5", "Pin", "Drill+Paint", "last", "_, _, Pin, Shaft"},
                              {"3", "5.5", "Gear", "Saw+Drill", "first", "Gear, _, Pin, Shaft"},
                              {"4", "5.5", "Hub", "Saw+Drill", "first", "Gear, Hub, Pin, Shaft"}}));
  // The makespan of 19.5 equals the lower bound found above.
  EXPECT_TRUE(Holds(sentences, "Order: Gear, Hub, Pin, Shaft; makespan 19.5."));
  EXPECT_TRUE(
      Holds(sentences, "The condition holds: the middle machine Drill is dominated, so this order is optimal."));
}

TEST_F(FourJobsOnThreeMachines, GivesPalmersSlopesAndCdssVirtualTimesForEveryK) {
  const TSection palmer = SectionOf(document, "Palmer");
  // The slopes put the jobs in decreasing order. Hub is −7.0+10.0 = 3.0 and Gear is −6.0+8.0 =
  // 2.0, so Hub comes before Gear. Pin is −4.0 and Shaft is −5.0.
  EXPECT_TRUE(HasRow(Tables(palmer).at(0), {"Shaft", "-5.0"}));  // −2·4.5 + 2·2.0
  EXPECT_TRUE(Holds(Sentences(palmer), "Order: Hub, Gear, Pin, Shaft; makespan 19.5."));

  const TSection cds = SectionOf(document, "CDS");
  const std::vector<TRows> tables = Tables(cds);
  ASSERT_EQ(tables.size(), 2u);
  // The first header row carries each k once over its pair of columns. k = 1 uses the first and
  // last machines; k = 2 uses the sums of adjacent machines.
  EXPECT_EQ(tables[0][0], (TRow{"", "k = 1", "", "k = 2", ""}));
  EXPECT_EQ(tables[0][1], (TRow{"job", "Saw", "Paint", "Saw+Drill", "Drill+Paint"}));
  EXPECT_TRUE(HasRow(tables[0], {"Gear", "3.0", "4.0", "5.5", "6.5"}));
  // Both k give the same order at 19.5, and k = 1 is the one named best.
  EXPECT_TRUE(HasRow(tables[1], {"2", "Gear, Hub, Pin, Shaft", "19.5"}));
  EXPECT_TRUE(Holds(Sentences(cds), "The best: k = 1, order Gear, Hub, Pin, Shaft, makespan 19.5."));
}

// The jobs by decreasing total, Gear before Pin on their tie; each step's makespan at every
// position, the first least chosen.
TEST_F(FourJobsOnThreeMachines, GivesEveryNehStepWithTheMakespanAtEachPosition) {
  const TSection neh = SectionOf(document, "NEH");
  const std::vector<TRows> tables = Tables(neh);
  ASSERT_EQ(tables.size(), 5u);
  // The totals are sums over the three machines: Hub is 3.5+2.0+5.0 = 10.5. Gear and Pin tie at
  // 9.5 and keep the table's order.
  EXPECT_EQ(tables[0], (TRows{{"job", "total"}, {"Hub", "10.5"}, {"Gear", "9.5"}, {"Pin", "9.5"}, {"Shaft", "7.5"}}));
  EXPECT_TRUE(Holds(Sentences(neh), "Step 1: job Hub starts the sequence."));
  // Tables 0 and 1 are the totals and step 1, so table 2 is step 2. Gear before Hub ends Paint at
  // 14.5, and Hub before Gear also ends at 14.5; on the tie the first position is chosen.
  EXPECT_EQ(tables[2], (TRows{{"position", "sequence", "makespan", ""},
                              {"1", "Gear, Hub", "14.5", "chosen"},
                              {"2", "Hub, Gear", "14.5", ""}}));
  EXPECT_TRUE(Holds(Sentences(neh), "Step 3: job Pin is inserted into Gear, Hub:"));
  // Pin after Gear and Hub ends at 17.5, the least of the three positions.
  EXPECT_EQ(tables[3], (TRows{{"position", "sequence", "makespan", ""},
                              {"1", "Pin, Gear, Hub", "19.5", ""},
                              {"2", "Gear, Pin, Hub", "18.5", ""},
                              {"3", "Gear, Hub, Pin", "17.5", "chosen"}}));
  EXPECT_TRUE(Holds(Sentences(neh), "Order: Gear, Hub, Pin, Shaft; makespan 19.5."));
}

TEST_F(FourJobsOnThreeMachines, SetsTheMethodsBesideTheOptimumOfEveryOrder) {
  const TSection methods = SectionOf(document, "The methods compared");
  const std::vector<TRows> tables = Tables(methods);
  ASSERT_EQ(tables.size(), 2u);
  // Holds the header and four rows. Each gap is the percentage above the optimum, 0.0 where a
  // method reaches 19.5.
  EXPECT_EQ(tables[0].front(), (TRow{"method", "order", "makespan", "above the optimum, %"}));
  EXPECT_TRUE(HasRow(tables[0], {"Johnson's three-machine case", "Gear, Hub, Pin, Shaft", "19.5", "0.0"}));
  EXPECT_EQ(tables[0].size(), 5u);
  const std::vector<std::string> sentences = Sentences(methods);
  // 4! = 24 orders are tried. The two that reach 19.5 are listed, one per row, in the second
  // table.
  EXPECT_TRUE(Holds(sentences, "Orders tried: 24; the best makespan 19.5 is reached by 2 of them"))
      << Listed(sentences);
  EXPECT_EQ(tables[1], (TRows{{"Gear, Hub, Pin, Shaft"}, {"Hub, Gear, Pin, Shaft"}}));
}

// Each job's start and finish on every machine and its waiting before the later ones; each
// machine's idle periods.
TEST_F(FourJobsOnThreeMachines, SchedulesTheChartsOrderWithItsWaitingAndIdleTime) {
  const TSection chart = SectionOf(document, "The chart's order (the best found)");
  const TRows rows = Tables(chart).at(0);
  EXPECT_EQ(rows.front(),
            (TRow{"order", "job", "Saw", "Drill", "Paint", "waiting before Drill", "waiting before Paint"}));
  // Row 0 is the header, so row 2 is Hub. It waits 0.0 before Drill because Saw ends at 6.5 and
  // Drill starts at 6.5. It waits 1.0 before Paint because Drill ends at 8.5 and Paint is busy
  // with Gear until 9.5.
  EXPECT_EQ(rows.at(2), (TRow{"2", "Hub", "3.0–6.5", "6.5–8.5", "9.5–14.5", "0.0", "1.0"}));
  EXPECT_TRUE(Holds(Sentences(chart), "Makespan: 19.5"));
  const TRows idle = Tables(SectionOf(document, "Idle time")).at(0);
  // Saw sits idle from its last job's end to the makespan. Drill's five periods sum to
  // 3.0+1.0+3.0+3.0+2.5 = 12.5.
  EXPECT_TRUE(HasRow(idle, {"Saw", "16.0–19.5", "3.5"}));
  EXPECT_TRUE(HasRow(idle, {"Drill", "0.0–3.0, 5.5–6.5, 8.5–11.5, 13.0–16.0, 17.0–19.5", "12.5"}));
}

// The reading's notes open it as they open the seed's explanation; the rest in Russian with
// the table's own names.
TEST_F(FourJobsOnThreeMachines, OpensWithTheReadingsNotesAndSpeaksRussian) {
  TReadingNotes notes;
  // A note that reads "2,5" as 2. The notes section is its heading and this one note, hence 2
  // blocks. rfind(…, 0) == 0 tests that the text starts with the string.
  notes.Add({3, 5, TNoteKind::NumberWithTail, {"2,5", "2"}});
  const TDocument russian = TableExplanationDocument(table, solution, notes, TLanguage::Russian);
  ASSERT_EQ(russian.front().size(), 2u);
  EXPECT_EQ(russian.front()[0].text, "Замечания к чтению данных");
  EXPECT_EQ(russian.front()[1].text.rfind("строка 3, столбец 5: «2,5» читается как 2", 0), 0u);
  // The notes section shifts every other section by one: [1] is the jobs and [2] the bound. The
  // machines keep the table's own names.
  EXPECT_EQ(Tables(russian[1]).at(0).front(), (TRow{"работа", "Saw", "Drill", "Paint"}));
  EXPECT_TRUE(Holds(Sentences(russian[2]), "Нижняя граница: 19.5, её даёт станок Paint."));
  EXPECT_EQ(Headings(russian).at(3), "Случай Джонсона для трёх станков");
}

// The text and the HTML lay out the same document: the CDS table's two header rows as <th>.
TEST_F(FourJobsOnThreeMachines, LaysOutAsTextAndHtml) {
  const std::string text = TableExplanationText(table, solution, {}, TLanguage::English);
  // The text opens with the first heading, then the table with two spaces of indent and aligned
  // columns.
  EXPECT_EQ(text.rfind("The jobs and their times\n  job    Saw  Drill  Paint\n  Gear   3.0  2.5    4.0\n", 0), 0u)
      << text;
  const std::string html = TableExplanationHtml(table, solution, {}, TLanguage::English);
  EXPECT_NE(html.find("<section><h3>CDS</h3>"), std::string::npos);
  // Both header rows of the CDS table come out as <th> cells in <thead>, the first one empty.
  EXPECT_NE(html.find("<thead><tr><th scope=\"col\"></th><th scope=\"col\">k = 1</th><th scope=\"col\"></th>"),
            std::string::npos)
      << html;
}

// Johnson's rule on two machines: at each step the least remaining time, the end it takes,
// and the sequence so far with its open places.
TEST(TableExplanationDocument, WorksJohnsonsRuleStepByStepOnTwoMachines) {
  // The first least time, C's 1 on Lathe, goes first. B's 2 on Mill goes last. A's 3 on Lathe goes
  // first. E's 5 on Mill goes last. D, at 6 on both machines, goes first. The Mill finishes at 24.
  const TJobTable table{0, {"Lathe", "Mill"}, {"A", "B", "C", "D", "E"}, {{3, 6}, {5, 2}, {1, 2}, {6, 6}, {7, 5}}};
  const TDocument document =
      TableExplanationDocument(table, SolveFlowShop(table.Times, TFlowShopMethod::Johnson), {}, TLanguage::English);
  EXPECT_EQ(Headings(document).at(2), "Johnson's rule");
  const TSection johnson = SectionOf(document, "Johnson's rule");
  EXPECT_EQ(Tables(johnson).at(0), (TRows{{"step", "least time", "job", "machine", "placed", "sequence"},
                                          {"1", "1", "C", "Lathe", "first", "C, _, _, _, _"},
                                          {"2", "2", "B", "Mill", "last", "C, _, _, _, B"},
                                          {"3", "3", "A", "Lathe", "first", "C, A, _, _, B"},
                                          {"4", "5", "E", "Mill", "last", "C, A, _, E, B"},
                                          {"5", "6", "D", "Lathe", "first", "C, A, D, E, B"}}));
  EXPECT_TRUE(Holds(Sentences(johnson), "Order: C, A, D, E, B; makespan 24."));
  // With Johnson's method, the chart's section is named after it and holds three blocks.
  EXPECT_EQ(SectionOf(document, "The chart's order (Johnson's rule)").size(), 3u);
}

// Where the condition holds the three-machine order is optimal, which proves the optimum of
// 11 jobs without trying their orders; where it fails every order of the 4 jobs is tried.
TEST(TableExplanationDocument, SaysWhetherJohnsonsThreeMachineConditionProvesTheOrder) {
  struct Case {
    TJobTable table;
    const char* firstCondition;
    const char* thirdCondition;
    const char* verdict;
    const char* optimum;
  };
  // First case: M3's least is 3 against M2's most 3, and ≥ lets the equality hold, so the order is
  // proved without trying the 11! orders. Second case: both conditions fail, so all 4! = 24 orders
  // are tried.
  const Case cases[] = {
      {Numbered(0, {"M1", "M2", "M3"},
                {{5, 2, 4},
                 {3, 1, 6},
                 {8, 3, 3},
                 {2, 2, 7},
                 {6, 1, 5},
                 {4, 3, 4},
                 {7, 2, 3},
                 {9, 1, 8},
                 {1, 3, 5},
                 {5, 2, 9},
                 {3, 3, 3}}),
       "min M1 = 1 ≥ max M2 = 3: fails", "min M3 = 3 ≥ max M2 = 3: holds",
       "The condition holds: the middle machine M2 is dominated, so this order is optimal.",
       "The three-machine condition holds, so Johnson's order gives the optimum: 61."},
      {Numbered(0, {"M1", "M2", "M3"}, {{2, 5, 3}, {4, 6, 1}, {3, 4, 5}, {1, 7, 2}}), "min M1 = 1 ≥ max M2 = 7: fails",
       "min M3 = 1 ≥ max M2 = 7: fails",
       "Neither condition holds: this order is not proved optimal, and the methods below decide.",
       "Orders tried: 24; the best makespan 24 is reached by 2 of them"},
  };
  for (const Case& c : cases) {
    const TDocument document =
        TableExplanationDocument(c.table, SolveFlowShop(c.table.Times, TFlowShopMethod::Best), {}, TLanguage::English);
    const std::vector<std::string> three = Sentences(SectionOf(document, "Johnson's three-machine case"));
    EXPECT_TRUE(Holds(three, c.firstCondition)) << Listed(three);
    EXPECT_TRUE(Holds(three, c.thirdCondition)) << Listed(three);
    EXPECT_TRUE(Holds(three, c.verdict)) << Listed(three);
    const std::vector<std::string> methods = Sentences(SectionOf(document, "The methods compared"));
    EXPECT_TRUE(Holds(methods, c.optimum)) << Listed(methods);
  }
}

// Where the Johnson 3 order is 25 against the optimum 24, the methods' table says how far.
TEST(TableExplanationDocument, GivesEachMethodsGapAboveTheOptimum) {
  // The gap is the makespan above the optimum as a percentage: (25 − 24) / 24 = 4.17 %, shown as
  // 4.2.
  const TJobTable table = Numbered(0, {"M1", "M2", "M3"}, {{2, 5, 3}, {4, 6, 1}, {3, 4, 5}, {1, 7, 2}});
  const TDocument document =
      TableExplanationDocument(table, SolveFlowShop(table.Times, TFlowShopMethod::Best), {}, TLanguage::English);
  const TRows methods = Tables(SectionOf(document, "The methods compared")).at(0);
  EXPECT_TRUE(HasRow(methods, {"Johnson's three-machine case", "J1, J3, J4, J2", "25", "4.2"}));
}

// Beyond 12 jobs each Johnson step gives the place taken instead of the whole sequence, and
// each NEH step is one line: the job, the place chosen and the partial makespan there.
TEST(TableExplanationDocument, ShortensTheStepsOfManyJobs) {
  // With 13 jobs, more than 12, the Johnson table ends in a position column instead of the
  // sequence.
  const TJobTable table = Numbered(2, {"A", "B"},
                                   {{325, 410},
                                    {150, 90},
                                    {500, 275},
                                    {120, 330},
                                    {610, 480},
                                    {275, 275},
                                    {90, 140},
                                    {430, 205},
                                    {380, 600},
                                    {205, 160},
                                    {330, 120},
                                    {470, 515},
                                    {260, 350}});
  const TDocument document =
      TableExplanationDocument(table, SolveFlowShop(table.Times, TFlowShopMethod::Best), {}, TLanguage::English);
  const TRows johnson = Tables(SectionOf(document, "Johnson's rule")).at(0);
  EXPECT_EQ(johnson.front().back(), "position");
  // Step 2 places J2 (B time 90, shown as 0.90) last, in position 13 of 13.
  EXPECT_EQ(johnson.at(2), (TRow{"2", "0.90", "J2", "B", "last", "13"}));

  const TSection neh = SectionOf(document, "NEH");
  const std::vector<TRows> tables = Tables(neh);
  ASSERT_EQ(tables.size(), 2u);
  // One header row and one row for each of the 13 steps. Step 1 is J5 alone: 6.10 + 4.80 = 10.90.
  EXPECT_EQ(tables[1].size(), 14u);
  EXPECT_EQ(tables[1][0], (TRow{"step", "job", "position", "makespan"}));
  EXPECT_EQ(tables[1][1], (TRow{"1", "J5", "1", "10.90"}));  // the longest job alone
  const std::vector<std::string> sentences = Sentences(neh);
  EXPECT_TRUE(Holds(sentences,
                    "With more than 12 jobs each step is one line: the job inserted, the position chosen and the "
                    "partial makespan."))
      << Listed(sentences);
  EXPECT_TRUE(Holds(Sentences(SectionOf(document, "The methods compared")),
                    "For two machines Johnson's rule gives the optimum: 42.35."));
}

// 11 jobs on 4 machines by NEH, with no search: no order is tried and no rule proves one, so
// the methods stand against the lower bound, and the best found is said plainly not proved,
// unless it reaches the bound.
TEST(TableExplanationDocument, SaysPlainlyWhereTheOptimumIsNotProved) {
  struct Case {
    TJobTable table;
    const char* gapColumn;
    TRow best;
    const char* optimum;
  };
  // First case: (78 − 77) / 77 = 1.3 %, so the gap column is against the bound. Second case: 11·10
  // on M1 plus the last job's 1 + 1 + 1 on M2, M3 and M4 gives 113, which the best found reaches,
  // so the column is against the optimum.
  const Case cases[] = {
      {ElevenJobs(),
       "above the lower bound, %",
       {"NEH", "J10, J5, J8, J9, J7, J4, J3, J1, J2, J11, J6", "78", "1.3"},
       "The best found makespan 78, the lower bound 77, a gap of 1.3 %: not proved optimal."},
      // The first machine so loaded that every order reaches the bound 11·10 + 3.
      {Numbered(0, {"M1", "M2", "M3", "M4"}, TProcessingTimes(11, {10, 1, 1, 1})),
       "above the optimum, %",
       {"Palmer", "J1, J2, J3, J4, J5, J6, J7, J8, J9, J10, J11", "113", "0.0"},
       "The best found makespan 113 equals the lower bound, so it is optimal."},
  };
  for (const Case& c : cases) {
    const TDocument document =
        TableExplanationDocument(c.table, SolveFlowShop(c.table.Times, TFlowShopMethod::Neh), {}, TLanguage::English);
    const TSection methods = SectionOf(document, "The methods compared");
    const std::vector<TRows> tables = Tables(methods);
    // With no orders tried, no table of optimal orders follows.
    ASSERT_EQ(tables.size(), 1u);  // no list of optimal orders
    EXPECT_EQ(tables[0].front().back(), c.gapColumn);
    EXPECT_TRUE(HasRow(tables[0], c.best));
    EXPECT_TRUE(Holds(Sentences(methods), c.optimum)) << Listed(Sentences(methods));
  }
}

// Best beyond the proved cases: the search's and branch and bound's sections, each with its
// makespan, and branch and bound's proof or its gap, in both languages.
TEST(TableExplanationDocument, TellsTheSearchAndBranchAndBound) {
  const TJobTable table = ElevenJobs();
  // An effort of 10 with no branch-and-bound nodes stops both methods short. The search stays at
  // 78 and branch and bound can only state the gap to 77.
  TSolvingOptions few;
  few.Effort = 10;
  few.Nodes = 0;
  const struct {
    TSolvingOptions options;
    TLanguage language;
    const char* searchHeading;
    const char* branchHeading;
    const char* searchOrder;
    const char* verdict;
  } cases[] = {
      {{},
       TLanguage::English,
       "Iterated greedy (Ruiz and Stützle)",
       "Branch and bound",
       "Order: J10, J5, J8, J11, J7, J1, J4, J3, J6, J2, J9; makespan 77.",
       "Makespan 77: proved optimal."},
      {{},
       TLanguage::Russian,
       "Итеративный жадный поиск (Руис и Штютцле)",
       "Метод ветвей и границ",
       "Порядок: J10, J5, J8, J11, J7, J1, J4, J3, J6, J2, J9; общее время обработки 77.",
       "Общее время 77: доказано, что оптимально."},
      {few, TLanguage::English, "Iterated greedy (Ruiz and Stützle)", "Branch and bound",
       "Order: J10, J5, J8, J9, J7, J4, J3, J1, J2, J11, J6; makespan 78.", "Makespan 78, lower bound 77: gap 1.3 %."},
      {few, TLanguage::Russian, "Итеративный жадный поиск (Руис и Штютцле)", "Метод ветвей и границ",
       "Порядок: J10, J5, J8, J9, J7, J4, J3, J1, J2, J11, J6; общее время обработки 78.",
       "Общее время 78, нижняя граница 77: разрыв 1.3 %."},
  };
  for (const auto& c : cases) {
    const TDocument document =
        TableExplanationDocument(table, SolveFlowShop(table.Times, TFlowShopMethod::Best, c.options), {}, c.language);
    const std::vector<std::string> search = Sentences(SectionOf(document, c.searchHeading));
    EXPECT_TRUE(Holds(search, c.searchOrder)) << Listed(search);
    const std::vector<std::string> branch = Sentences(SectionOf(document, c.branchHeading));
    EXPECT_TRUE(Holds(branch, c.verdict)) << Listed(branch);
  }
  const TDocument proved =
      TableExplanationDocument(table, SolveFlowShop(table.Times, TFlowShopMethod::Best), {}, TLanguage::English);
  EXPECT_TRUE(Holds(Sentences(SectionOf(proved, "The methods compared")),
                    "Branch and bound accounted for every order: the makespan 77 is proved optimal."));
}

// An order given beside the chart's: both schedules, their figures, and the verdict against
// the optimum where it is proved, else against the best found and the bound.
TEST(TableOrderCheckDocument, SetsTheGivenOrderBesideTheChartsAndJudgesIt) {
  const TJobTable fourJobs{1,
                           {"Saw", "Drill", "Paint"},
                           {"Gear", "Shaft", "Hub", "Pin"},
                           {{30, 25, 40}, {45, 10, 20}, {35, 20, 50}, {50, 15, 30}}};
  const TJobTable elevenJobs = ElevenJobs();
  struct Case {
    const TJobTable& table;
    TFlowShopMethod method;
    TJobOrder order;
    const char* verdict;
  };
  // Orders are zero-based indices into the jobs: {2, 0, 3, 1} is Hub, Gear, Pin, Shaft, at 19.5.
  // {3, 2, 1, 0} gives 22.5, which is (22.5 − 19.5) / 19.5 = 15.4 % above. The eleven jobs in
  // table order give 92: 17.9 % above 78 and 19.5 % above 77.
  const Case cases[] = {
      {fourJobs, TFlowShopMethod::Best, {2, 0, 3, 1}, "The given order is optimal: its makespan 19.5 is the best."},
      {fourJobs,
       TFlowShopMethod::Best,
       {3, 2, 1, 0},
       "The given order is not optimal: 22.5 against the optimum 19.5, 15.4 % above it."},
      // NEH alone, with no search to prove the optimum.
      {elevenJobs,
       TFlowShopMethod::Neh,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       "The given order's makespan 92 is 17.9 % above the best found 78 and 19.5 % above the lower bound 77; it is "
       "not proved optimal."},
  };
  for (const Case& c : cases) {
    const TFlowShopSolution solution = SolveFlowShop(c.table.Times, c.method);
    const TDocument document =
        TableOrderCheckDocument(c.table, solution, ScheduleInOrder(c.table.Times, c.order), TLanguage::English);
    // The document has two sections: the two schedules, then the figures with the verdict.
    ASSERT_EQ(document.size(), 2u);
    EXPECT_EQ(Sentences(document[1]), (std::vector<std::string>{c.verdict}));
  }

  const TFlowShopSolution solution = SolveFlowShop(fourJobs.Times, TFlowShopMethod::Best);
  const TDocument document =
      TableOrderCheckDocument(fourJobs, solution, ScheduleInOrder(fourJobs.Times, {3, 2, 1, 0}), TLanguage::English);
  EXPECT_EQ(document[0].front().text, "The order Pin, Hub, Shaft, Gear beside the chart's Gear, Hub, Pin, Shaft");
  const std::vector<TRows> schedules = Tables(document[0]);
  ASSERT_EQ(schedules.size(), 2u);
  // The given order's row 3 is Shaft. Saw runs it after Pin (0–5.0) and Hub (5.0–8.5). It waits
  // 1.5 for Paint, which is busy until 15.5. The chart's Hub row matches the one in the chart
  // section above.
  EXPECT_EQ(schedules[0].at(3), (TRow{"3", "Shaft", "8.5–13.0", "13.0–14.0", "15.5–17.5", "0.0", "1.5"}));
  EXPECT_EQ(schedules[1].at(2), (TRow{"2", "Hub", "3.0–6.5", "6.5–8.5", "9.5–14.5", "0.0", "1.0"}));
  const TRows figures = Tables(document[1]).at(0);
  // The chart's total waiting is Hub 1.0 + Pin 1.5 + Shaft 0.5 = 3.0; Gear waits nothing.
  EXPECT_EQ(figures, (TRows{{"", "given order", "chart's order"},
                            {"makespan", "22.5", "19.5"},
                            {"idle on Saw", "6.5", "3.5"},
                            {"idle on Drill", "15.5", "12.5"},
                            {"idle on Paint", "8.5", "5.5"},
                            {"waiting in all", "1.5", "3.0"}}));
  const std::string russian =
      TableOrderCheckText(fourJobs, solution, ScheduleInOrder(fourJobs.Times, {2, 0, 3, 1}), TLanguage::Russian);
  const std::string verdict = "Заданный порядок оптимален: его общее время 19.5 лучшее.\n";
  // Checks that the Russian text ends with the verdict line.
  EXPECT_EQ(russian.rfind(verdict), russian.size() - verdict.size()) << russian;
}

}  // namespace
