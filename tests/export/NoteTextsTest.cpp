// The notes of a reading as people read them, in Russian and in English: each kind's own
// sentence with its arguments in place, its line and column before it, and the count of the
// notes beyond the hundred listed.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "NotedReading.h"
#include "export/NoteTexts.h"
#include "export/Texts.h"

namespace {

constexpr auto Russian = TLanguage::Russian;
constexpr auto English = TLanguage::English;

// One note and the line it must give in each language; name becomes the test's suffix.
struct NoteTextCase {
  const char* name;
  TReadingNote note;
  std::string russian;
  std::string english;
};
// Found by argument-dependent lookup, so that gtest prints the case's name for a failing parameter
// instead of its bytes.
void PrintTo(const NoteTextCase& c, std::ostream* out) { *out << c.name; }

class NoteLines : public testing::TestWithParam<NoteTextCase> {};

// NoteLine puts the note's line and column before its kind's sentence with the arguments filled
// in; the cases show MissingTimes taking the singular for one part, "4", and the plural for a
// list, "2, 3".
TEST_P(NoteLines, TellWhereAndWhatInEachLanguage) {
  EXPECT_EQ(NoteLine(GetParam().note, Russian), GetParam().russian);
  EXPECT_EQ(NoteLine(GetParam().note, English), GetParam().english);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NoteLines,
    testing::Values(
        NoteTextCase{"NumberWithTail", {2, 7, TNoteKind::NumberWithTail, {"1.5", "1"}},
                     "строка 2, столбец 7: «1.5» читается как 1: число заканчивается перед первым символом, который не является цифрой",
                     "line 2, column 7: \"1.5\" is read as 1: a number ends at the first character that is not a digit"},
        NoteTextCase{"NumberCut", {1, 79, TNoteKind::NumberCut, {"12", "1", "2"}},
                     "строка 1, столбец 79: строка длиннее 78 символов и разрезана внутри «12»: это число читается как 1 и 2, а остаток строки образует отдельную строку данных",
                     "line 1, column 79: the line is longer than 78 characters and is cut inside \"12\": the number is read as 1 and 2, and the rest of the line forms a data line of its own"},
        NoteTextCase{"OnePartWithoutATime", {1, 7, TNoteKind::MissingTimes, {"2", "4"}},
                     "строка 1, столбец 7: у детали 4 нет времени на станке 2, оно принято равным 0",
                     "line 1, column 7: part 4 has no time on machine 2 and gets 0"},
        NoteTextCase{"PartsWithoutATime", {3, 1, TNoteKind::MissingTimes, {"1", "2, 3"}},
                     "строка 3, столбец 1: у деталей 2, 3 нет времени на станке 1, оно принято равным 0",
                     "line 3, column 1: parts 2, 3 have no time on machine 1 and get 0"},
        NoteTextCase{"NoArguments", {4, 1, TNoteKind::TextAfterCtrlZ, {}},
                     "строка 4, столбец 1: символ Ctrl-Z завершает данные: всё, что после него, не читается",
                     "line 4, column 1: a Ctrl-Z ends the data: nothing after it is read"}),
    [](const testing::TestParamInfo<NoteTextCase>& info) { return std::string(info.param.name); });
// clang-format on

// Every kind has a sentence of its own in each language, with every placeholder filled.
TEST(NoteTexts, OfEveryKindAreTheirOwnAndFilled) {
  // Each kind numbered from 0 through Windows1251Text is written with three arguments in both
  // languages.
  for (const TLanguage language : {Russian, English}) {
    std::set<std::string> texts;
    for (int kind = 0; kind <= static_cast<int>(TNoteKind::Windows1251Text); ++kind) {
      // An unfilled placeholder keeps its brace, as FilledText shows below, so finding no '{'
      // means every placeholder in the sentence is among the three given.
      const std::string text = NoteText({1, 1, static_cast<TNoteKind>(kind), {"7", "8", "9"}}, language);
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << text;
      texts.insert(text);
    }
    // The set drops duplicates, so a smaller size means two kinds gave the same sentence.
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(TNoteKind::Windows1251Text) + 1);
  }
}

// Placeholders name their argument by number, so a language may use them in any order: English
// writes the second argument, the parts, before the first, the machine.
TEST(FilledTexts, TakeTheArgumentsInTheLanguagesOrder) {
  EXPECT_EQ(FilledText(Text(TTextId::NoteMissingTimes, English), {"2", "4, 5"}),
            "parts 4, 5 have no time on machine 2 and get 0");
  // A text that asks for more than it is given keeps the placeholder, so that the fault shows.
  EXPECT_EQ(FilledText(Text(TTextId::NoteLine, English), {"3", "5"}), "line 3, column 5: {3}");
}

// Russian takes the form from the count's last digits: 1, 21 and 1001 take "замечание"; 2, 4 and
// 23 take "замечания"; 5, 11, 12 and 111 take "замечаний". English says "note" for 1 only.
TEST(MoreNotesLines, TakeTheFormOfTheirCount) {
  struct TCase {
    long count;
    std::string russian;
    std::string english;
  };
  const std::vector<TCase> cases = {
      {1, "и ещё 1 замечание", "and 1 more note"},        {2, "и ещё 2 замечания", "and 2 more notes"},
      {4, "и ещё 4 замечания", "and 4 more notes"},       {5, "и ещё 5 замечаний", "and 5 more notes"},
      {11, "и ещё 11 замечаний", "and 11 more notes"},    {12, "и ещё 12 замечаний", "and 12 more notes"},
      {21, "и ещё 21 замечание", "and 21 more notes"},    {23, "и ещё 23 замечания", "and 23 more notes"},
      {111, "и ещё 111 замечаний", "and 111 more notes"}, {1001, "и ещё 1001 замечание", "and 1001 more notes"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MoreNotesLine(c.count, Russian), c.russian);
    EXPECT_EQ(MoreNotesLine(c.count, English), c.english);
  }
}

// A file of 150 hidden numbers: the first hundred are listed, line by line, and the rest counted.
TEST(NotesOfAFile, ListAHundredAndCountTheRest) {
  // ReadNotes reports a failure through the string, so an empty string means the file was read.
  std::string failure;
  const TReadingNotes notes = ReadNotes(FileOfHiddenNumbers(150), failure);
  ASSERT_EQ(failure, "");
  // Listed keeps the first hundred notes, and Unlisted counts the other 50.
  ASSERT_EQ(notes.Listed.size(), 100u);
  EXPECT_EQ(NoteLine(notes.Listed.front(), English),
            "line 3, column 2: 0 is not read: a number counts only right after a space, and another character stands "
            "before this one");
  EXPECT_EQ(NoteLine(notes.Listed.back(), Russian),
            "строка 102, столбец 2: 99 не читается: число учитывается, только если перед ним стоит пробел, а здесь "
            "перед ним другой символ");
  EXPECT_EQ(MoreNotesLine(notes.Unlisted, English), "and 50 more notes");
  EXPECT_EQ(MoreNotesLine(notes.Unlisted, Russian), "и ещё 50 замечаний");
}

}  // namespace
