#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExplainedRun.h"
#include "ScheduleFixture.h"
#include "export/ExplanationDocument.h"
#include "export/ExplanationText.h"
#include "export/GroupedCount.h"
#include "export/Texts.h"

namespace {

class ExplanationDocument : public ScheduleFixture {};

std::vector<std::string> Headings(const TDocument& document) {
  std::vector<std::string> headings;
  for (const TSection& section : document) {
    if (section.front().kind == TBlockKind::Heading) headings.push_back(section.front().text);
  }
  return headings;
}

// Part 3 has no machine-2 time: the schedule leaves it out, and every figure says which
// parts it counts. All four parts, part 3 processed on machine 1 too, take 14 at best.
TEST_F(ExplanationDocument, SaysWhichPartsEachFigureCountsWhereAPartIsLeftOut) {
  Load({{3, 5}, {0, 0}, {9, 0}, {2, 6}});
  const auto [run, explanation] = ExplainTables();
  const std::string text = ExplanationText(run, explanation, TLanguage::English);
  EXPECT_EQ(text.rfind("Parts left out\nLeft out: part 3: its machine-2 time is 0", 0), 0u) << text;
  for (const char* line :
       {"The program's schedule, its makespan, idle and waiting times count the scheduled parts only: 2, 4, 1.\n",
        "Makespan of the scheduled parts: 13\n", "Lower bound of the scheduled parts max(ΣA + min B, ΣB + min A): 11\n",
        "Orders of the scheduled parts tried: 6; the best makespan 13 is reached by 3 of them\n",
        "The program's order is optimal among the orders of the scheduled parts.\n",
        "All parts together take 14 in their best order.\n", "\nAll parts with data, each on both machines\n",
        "Lower bound of all parts max(ΣA + min B, ΣB + min A): 14\n",
        "Orders of all parts tried: 24; the best makespan 14 is reached by 8 of them\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

// Without a part left out, the figures are those of every part and say nothing more.
TEST_F(ExplanationDocument, LabelsNoFigureWhereEveryPartIsScheduled) {
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  const auto [run, explanation] = ExplainTables();
  const TDocument document = ::ExplanationDocument(run, explanation, TLanguage::English);
  EXPECT_EQ(Headings(document),
            (std::vector<std::string>{"Johnson's rule", Text(TTextId::JohnsonStepsHeading, TLanguage::English),
                                      "Time in and time out", "The lower bound and the optimal orders",
                                      "How the program ran it", Text(TTextId::StepsHeading, TLanguage::English)}));
  EXPECT_EQ(ExplanationText(run, explanation, TLanguage::English).find("scheduled parts"), std::string::npos);
}

// The reading's notes open the explanation, one sentence each, before the parts left out.
TEST_F(ExplanationDocument, OpensWithTheReadingsNotesThenThePartsLeftOut) {
  Load({{3, 0}, {2, 4}});
  auto [run, explanation] = ExplainTables();
  run.Notes.Add({1, 2, TNoteKind::WhiteSpaceIsNoSeparator, {"3\t2", "3"}});
  run.Notes.Add({2, 1, TNoteKind::MissingTimes, {"2", "2"}});
  const TDocument document = ::ExplanationDocument(run, explanation, TLanguage::Russian);
  ASSERT_GE(document.size(), 3u);
  EXPECT_EQ(document[0].front().text, "Замечания к чтению данных");
  EXPECT_EQ(document[0].size(), 3u);
  EXPECT_EQ(document[1].front().text, "Не запланированные детали");
  EXPECT_EQ(document[2].front().text, "Правило Джонсона");
}

// The rows of the hand steps of Johnson's rule under their header.
TRows JohnsonStepRows(const TDocument& document) {
  for (const TSection& section : document) {
    if (section.front().text != Text(TTextId::JohnsonStepsHeading, TLanguage::English)) continue;
    return TRows(section[1].rows.begin() + 1, section[1].rows.end());
  }
  return {};
}

struct THandStepsCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> times;
  TRows steps;  // step, least time, part, machine, placed, sequence
};

const char* const First = "first: the time is on machine 1 (A)";
const char* const Last = "last: the time is on machine 2 (B)";

const THandStepsCase HandStepsCases[] = {
    // Parts 1 and 2 tie on machine 1, 3 and 4 on machine 2, and part 5 has equal times: the
    // lower number goes first, and part 5 goes with the machine-1 times.
    {"TiesOnBothMachinesAndEqualTimes",
     {{2, 5}, {2, 6}, {7, 3}, {8, 3}, {4, 4}},
     {{"1", "2", "1", "1", First, "1 _ _ _ _"},
      {"2", "2", "2", "1", First, "1 2 _ _ _"},
      {"3", "3", "4", "2", Last, "1 2 _ _ 4"},
      {"4", "3", "3", "2", Last, "1 2 _ 3 4"},
      {"5", "4", "5", "1", First, "1 2 5 3 4"}}},
    // Part 2's equal times tie with part 1's machine-2 time: part 2 is placed first.
    {"EqualTimesTieWithAMachine2Time",
     {{6, 4}, {4, 4}},
     {{"1", "4", "2", "1", First, "2 _"}, {"2", "4", "1", "2", Last, "2 1"}}},
};

class HandSteps : public ScheduleFixture, public testing::WithParamInterface<THandStepsCase> {};

// The table's sequence is the program's order, ties and all.
TEST_P(HandSteps, PlaceThePartsAsTheProgramOrdersThem) {
  Load(GetParam().times);
  const auto [run, explanation] = ExplainTables();
  EXPECT_EQ(JohnsonStepRows(::ExplanationDocument(run, explanation, TLanguage::English)), GetParam().steps);
  EXPECT_EQ(explanation.johnson.Order, explanation.order);
}

INSTANTIATE_TEST_SUITE_P(Ties, HandSteps, testing::ValuesIn(HandStepsCases),
                         [](const testing::TestParamInfo<THandStepsCase>& info) { return info.param.name; });

// The sample's time in and out of each part, machine 2's idle before it, and the totals.
TEST_F(ExplanationDocument, GivesTheTimesInAndOutWithTheIdleAndWaitingTimes) {
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  const auto [run, explanation] = ExplainTables();
  const std::string text = ExplanationText(run, explanation, TLanguage::English);
  for (const char* line : {"\n  2     0          3    3                      3          9    0\n",
                           "\n  1     19         24   1                      24         26   0\n",
                           "\n  1        24–26         26 − ΣA = 26 − 24 = 2  92\n",
                           "\n  2        0–3, 23–24    4                      85\n",
                           "\nOf them Johnson-consistent (no two neighbours break the rule): 2\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

// Nine parts: every one of the 9! orders is tried, a count grouped as each language writes
// it; the times beside it are not.
TEST_F(ExplanationDocument, GroupsTheCountOfOrdersTriedByThousands) {
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}, {6, 8}, {2, 1}, {7, 5}, {1, 9}});
  const auto [run, explanation] = ExplainTables();
  EXPECT_NE(ExplanationText(run, explanation, TLanguage::English)
                .find("Orders tried: 362,880; the best makespan 46 is reached by 17,053 of them\n"),
            std::string::npos);
  EXPECT_NE(ExplanationText(run, explanation, TLanguage::Russian)
                .find(u8"Перебрано порядков: 362\u00A0880; лучшее общее время 46 дают 17\u00A0053 из них\n"),
            std::string::npos);
}

// Times are never grouped, however long.
TEST_F(ExplanationDocument, LeavesLongTimesUngrouped) {
  Load({{1500, 2000}, {3000, 1200}});
  const auto [run, explanation] = ExplainTables();
  const std::string text = ExplanationText(run, explanation, TLanguage::English);
  EXPECT_NE(text.find("\nMakespan: 5700\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 5700 − ΣA = 5700 − 4500 = 1200 "), std::string::npos) << text;
}

TEST(GroupedCount, GroupsByThousandsAsTheLanguageWrites) {
  EXPECT_EQ(GroupedCount(362880, TLanguage::Russian), u8"362\u00A0880");
  EXPECT_EQ(GroupedCount(362880, TLanguage::English), "362,880");
  EXPECT_EQ(GroupedCount(1000000, TLanguage::English), "1,000,000");
  EXPECT_EQ(GroupedCount(999, TLanguage::Russian), "999");
  EXPECT_EQ(GroupedCount(0, TLanguage::English), "0");
}

}  // namespace
