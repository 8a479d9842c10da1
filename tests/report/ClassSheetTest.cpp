// A class's sheet of answers read: its header's columns, case ignored and others passed over,
// each student's cells as written, rows that cannot be read kept with why, and the sheets
// that cannot be read at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ClassSheet.h"

namespace {

// Fails the test if the sheet is refused, and still returns whatever was read.
TClassSheet Read(const std::string& text) {
  TClassSheet sheet;
  EXPECT_EQ(ReadClassSheet(text, sheet), "");
  return sheet;
}

// Lists the figure columns' keys in header order.
std::vector<std::string> KeysOf(const TClassSheet& sheet) {
  std::vector<std::string> keys;
  for (const TSheetFigure& figure : sheet.Figures) keys.push_back(figure.Key);
  return keys;
}

TEST(ClassSheet, TheHeaderNamesTheColumnsWhateverTheirCaseAndPlace) {
  const TClassSheet sheet = Read(
      "\xEF\xBB\xBF"
      "E-mail,Waiting2,STUDENT,Makespan,order,Idle2,Notes\n"
      "ann@school.org,3,Ann,43,4-1-3-2-5-6,6,late\n");
  // Only figure columns become figures, their keys lowercased, in the header's order. The student,
  // order, e-mail and notes columns are not among them.
  EXPECT_EQ(KeysOf(sheet), (std::vector<std::string>{"waiting2", "makespan", "idle2"}));
  EXPECT_EQ(sheet.Figures[0].Kind, TFigureKind::Waiting);
  // Index counts from 0: waiting2 gives 1, and so does idle2.
  EXPECT_EQ(sheet.Figures[0].Index, 1);
  EXPECT_EQ(sheet.Figures[2].Kind, TFigureKind::Idle);
  EXPECT_EQ(sheet.Figures[2].Index, 1);
  ASSERT_EQ(sheet.Students.size(), 1u);
  const TStudentRow& ann = sheet.Students[0];
  EXPECT_EQ(ann.Student, "Ann");
  EXPECT_EQ(ann.Order, "4-1-3-2-5-6");
  // A row's figure cells follow sheet.Figures' order, not the header's: waiting2, makespan, idle2.
  EXPECT_EQ(ann.Figures, (std::vector<std::string>{"3", "43", "6"}));
  EXPECT_EQ(ann.Fault, "");
}

TEST(ClassSheet, CellsAreCutAsAJobTablesAndARowThatCannotBeReadDoesNotStopTheRest) {
  // Semicolons separate the cells here, and quotes keep a separator inside a cell.
  const TClassSheet sheet = Read(
      "student;order;makespan\n"
      "\"Smith; Carl\";\"4,1,3,2,5,6\";\n"
      "Dan;4-1-3-2-5-6\n"
      "\"Eve;4-1-3-2-5-6;43\n"
      "Fay ; 1-2-3-4-5-6 ; 44\n");
  // All four rows are kept, including the two with a fault, since a row that cannot be read does
  // not stop the ones after it.
  ASSERT_EQ(sheet.Students.size(), 4u);
  EXPECT_EQ(sheet.Students[0].Student, "Smith; Carl");
  EXPECT_EQ(sheet.Students[0].Order, "4,1,3,2,5,6");
  // The trailing empty makespan cell is kept as an empty string, so a row with a blank figure is
  // not short.
  EXPECT_EQ(sheet.Students[0].Figures, (std::vector<std::string>{""}));
  EXPECT_EQ(sheet.Students[0].Fault, "");
  EXPECT_EQ(sheet.Students[1].Student, "Dan");
  // The row has only student and order, one cell fewer than the header's three.
  EXPECT_EQ(sheet.Students[1].Fault, "the row has 2 cells where the header has 3");
  // An unclosed quote is confined to its own line, so the next row is still read.
  EXPECT_EQ(sheet.Students[2].Fault,
            "the quote of “\"Eve;4-1-3-2-5-6;43” is not closed: a quoted cell ends with a quote on its own line");
  EXPECT_EQ(sheet.Students[3].Student, "Fay");
  // Spaces around the separators are trimmed from the cells.
  EXPECT_EQ(sheet.Students[3].Figures, (std::vector<std::string>{"44"}));
  EXPECT_EQ(sheet.Students[3].Fault, "");
}

TEST(ClassSheet, ASheetWithoutTheColumnsItNeedsIsRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "the file holds no header (its first row names the columns student and order)"},
      {"\n# a comment\n", "the file holds no header (its first row names the columns student and order)"},
      {"name,order\n", "line 1: the header has no column student (it needs student and order)"},
      {"student\tsequence\n", "line 1: the header has no column order (it needs student and order)"},
      {"student,order,Order\n", "line 1: the column order is named twice"},
      {"student,order,idle1,IDLE1\n", "line 1: the column idle1 is named twice"},
      {"student,order,idle0\n", "line 1: bad column idle0: the columns of idle are idle1, idle2, …, one per machine"},
      {"student,order,waiting\n",
       "line 1: bad column waiting: the columns of waiting are waiting1, waiting2, …, one per place in the order"},
      {"student,\"order\n",
       "line 1, column 2: the quote of “\"order” is not closed: a quoted cell ends with a quote "
       "on its own line"},
  };
  // A fresh sheet for each case, so one refusal cannot carry into the next.
  for (const auto& [text, error] : cases) {
    TClassSheet sheet;
    EXPECT_EQ(ReadClassSheet(text, sheet), error) << text;
  }
  // Columns only like a figure's are others.
  EXPECT_TRUE(Read("student,order,idle time,waiting list\n").Figures.empty());
}

}  // namespace
