// The faults of a job table and of its file as people read them: each fault's sentence in
// Russian and English with the cell in place, its line and cell before it where it has
// them, and the caption of the box that shows one.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "export/NoteTexts.h"
#include "export/TableErrorTexts.h"
#include "export/Texts.h"

namespace {

// Short names for the only two languages these tests check.
constexpr auto Russian = TLanguage::Russian;
constexpr auto English = TLanguage::English;

// One parameterised case: a fault with its line, column, kind and arguments, and the exact
// sentence expected in each language. The name only labels the test and its printout.
struct TableErrorCase {
  const char* name;
  TTableError error;
  std::string russian;
  std::string english;
};
// Lets gtest name a failing case by its name rather than dump the struct's bytes.
void PrintTo(const TableErrorCase& c, std::ostream* out) { *out << c.name; }

class TableErrorLines : public testing::TestWithParam<TableErrorCase> {};

// TableErrorLine puts the place before the sentence. The cases show "line N, column M: " where the
// fault has a place and no prefix where line and column are both 0.
TEST_P(TableErrorLines, TellWhereAndWhatInEachLanguage) {
  EXPECT_EQ(TableErrorLine(GetParam().error, Russian), GetParam().russian);
  EXPECT_EQ(TableErrorLine(GetParam().error, English), GetParam().english);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TableErrorLines,
    testing::Values(
        TableErrorCase{"ThousandsSeparator", {4, 3, TTableFault::ThousandsSeparator, {"1 000", "1000"}},
                       "строка 4, столбец 3: в «1 000» разряды разделены; напишите 1000",
                       "line 4, column 3: “1 000” has a thousands separator; write 1000"},
        TableErrorCase{"EmptyTime", {2, 3, TTableFault::EmptyTime, {"Вал", "Станок 2"}},
                       "строка 2, столбец 3: не указано время работы «Вал» на станке «Станок 2»",
                       "line 2, column 3: the time of job “Вал” on machine “Станок 2” is missing"},
        TableErrorCase{"RowLengths", {5, 4, TTableFault::RowLengths, {"3", "4", "2"}},
                       "строка 5, столбец 4: ячеек в этой строке: 3, а в строке 2: 4; во всех строках их должно быть поровну",
                       "line 5, column 4: cells in this row: 3, in line 2: 4; every row needs as many"},
        TableErrorCase{"DuplicateInLines", {7, 1, TTableFault::DuplicateJobName, {"A", "3", "1"}},
                       "строка 7, столбец 1: «A» — имя двух работ; первая из них в строке 3",
                       "line 7, column 1: “A” names two jobs; the first of them is in line 3"},
        TableErrorCase{"DuplicateInOneLine", {1, 4, TTableFault::DuplicateJobName, {"A", "1", "2"}},
                       "строка 1, столбец 4: «A» — имя двух работ; первая из них в столбце 2",
                       "line 1, column 4: “A” names two jobs; the first of them is in column 2"},
        // A fault of the whole table stands without a place.
        TableErrorCase{"NoLine", {0, 0, TTableFault::NoJobs, {}},
                       "в таблице нет ни одной работы", "the table holds no job"}),
    [](const testing::TestParamInfo<TableErrorCase>& info) { return std::string(info.param.name); });
// clang-format on

// Every fault has a sentence of its own in each language, with every placeholder filled.
TEST(TableErrorTexts, OfEveryFaultAreTheirOwnAndFilled) {
  for (const TLanguage language : {Russian, English}) {
    std::set<std::string> texts;
    // Walks the fault values from 0 up to SumTooLarge. The loop relies on the enumerators being
    // contiguous and on SumTooLarge being the last one. A fault placed after it is not reached.
    for (int fault = 0; fault <= static_cast<int>(TTableFault::SumTooLarge); ++fault) {
      // Three arguments are given to every fault, so a sentence that uses up to three of them
      // finds each one filled.
      const std::string text = TableErrorText({1, 1, static_cast<TTableFault>(fault), {"7", "8", "9"}}, language);
      // A '{' left in the text is a placeholder that went unfilled. A newline would split the
      // fault over two lines.
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << text;
      texts.insert(text);
    }
    // The set drops equal texts, so its size matching the number of faults shows that no two
    // faults share a sentence in this language.
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(TTableFault::SumTooLarge) + 1);
  }
}

TEST(TableErrorTexts, OfTheBoxAndTheFile) {
  EXPECT_STREQ(Text(TTextId::TableErrorCaption, Russian), "Ошибка в таблице");
  EXPECT_STREQ(Text(TTextId::TableErrorCaption, English), "Error in the table");
  // None has no sentence: its text is empty.
  EXPECT_EQ(TableFileFaultText(TTableFileFault::None, English), "");
  EXPECT_EQ(TableFileFaultText(TTableFileFault::NotFound, Russian), "Файл таблицы не найден");
  EXPECT_EQ(TableFileFaultText(TTableFileFault::TooLarge, English),
            "The table file is larger than 4 MiB; the program reads no larger table");
  EXPECT_EQ(TableFileFaultText(TTableFileFault::Unreadable, English), "The table file cannot be read");
}

// Notes on how the table was read use the same "line, column:" prefix as the faults.
TEST(TableNotes, SayHowTheTableWasRead) {
  EXPECT_EQ(NoteLine({2, 1, TNoteKind::MachinesInRows, {}}, English),
            "line 2, column 1: the table is read with machines in rows: each row begins with a machine's label");
  EXPECT_EQ(NoteLine({3, 5, TNoteKind::Windows1251Text, {}}, Russian),
            "строка 3, столбец 5: текст таблицы не в кодировке UTF-8 и читается как текст в кодировке Windows-1251");
}

}  // namespace
