#include <gtest/gtest.h>

#include <string>

#include "ExplainedRun.h"
#include "ScheduleFixture.h"
#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/ExplanationHtml.h"

namespace {

class ExplanationHtml : public ScheduleFixture {};

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The sample: six sections of real tables whose header rows are <th> cells (two over the
// times in and out), the texts as the text writer has them, and the best orders as a table
// without a header.
TEST_F(ExplanationHtml, LaysOutTheSectionsAsTablesWithHeaders) {
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  const auto [run, explanation] = ExplainTables();
  const std::string html = ::ExplanationHtml(run, explanation, TLanguage::English);
  EXPECT_EQ(html.rfind("<section><h3>Johnson's rule</h3><p>Jobs whose time on machine 1 is not longer", 0), 0u) << html;
  EXPECT_EQ(Count(html, "<section>"), 6);
  EXPECT_EQ(Count(html, "<table>"), 6);
  EXPECT_EQ(Count(html, "<thead>"), 5);
  EXPECT_EQ(Count(html, "<tr><th scope=\"col\">part</th><th scope=\"col\">in</th>"), 1);
  EXPECT_NE(html.find("<tr><td>5</td><td>4</td><td>3</td><td>1</td><td>first: the time is on machine 1 (A)</td>"
                      "<td>2 4 3 5 1</td></tr>"),
            std::string::npos);
  EXPECT_NE(html.find("<tr><td>1</td><td>5</td><td>2</td><td>1</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<p>Makespan: 26</p>"), std::string::npos);
  EXPECT_NE(html.find("<table><tbody><tr><td>2, 3, 4, 5, 1</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<p>The program's order is optimal.</p></section>"), std::string::npos);
}

// The check: two header rows over the given and the program's order, then the figures and
// the verdict, in Russian.
TEST_F(ExplanationHtml, LaysOutTheCheckOfAnOrderBesideTheProgramsOne) {
  Load({{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}});
  const auto [run, explanation] = ExplainTables();
  const std::string html =
      OrderCheckHtml(run, explanation, CheckOrder(explanation, {1, 2, 3, 4, 5}), TLanguage::Russian);
  EXPECT_EQ(html.rfind("<section><h3>Порядок 1, 2, 3, 4, 5 рядом с порядком программы 2, 4, 3, 5, 1</h3>"
                       "<table><thead><tr><th scope=\"col\"></th><th scope=\"col\">заданный порядок</th>",
                       0),
            0u)
      << html;
  EXPECT_EQ(Count(html, "<thead>"), 2);
  EXPECT_NE(html.find("</tr></thead><tbody><tr><td>1</td><td>1</td><td>0–5</td>"), std::string::npos) << html;
  EXPECT_NE(html.find("<p>Заданный порядок не оптимален: 28 против лучшего 26.</p></section>"), std::string::npos);
}

}  // namespace
