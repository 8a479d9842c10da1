#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExplainedRun.h"
#include "ScheduleFixture.h"
#include "export/ExplanationDocument.h"
#include "export/ExplanationText.h"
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
  EXPECT_EQ(Headings(document), (std::vector<std::string>{"Parts", Text(TTextId::StepsHeading, TLanguage::English),
                                                          "The order", "Idle time"}));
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
  EXPECT_EQ(document[2].front().text, "Детали");
}

}  // namespace
