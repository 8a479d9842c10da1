// What the reading notes beside its values: where and what it passed over or read otherwise
// than written, one note for each time the scan came upon it, and nothing it never reached.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "NotedReading.h"
#include "input/SourceMessages.h"
#include "model/ReadingNotes.h"

namespace {

// A note in a form the table can write and the test can print.
struct Note {
  int line;
  int column;
  TNoteKind kind;
  // The table writes control bytes escaped, as "\\t" or "\\x0B", and non-ASCII bytes as "\\xEA".
  std::vector<std::string> arguments;
  // All four fields are compared, and vectors of notes compare in order, so a row also fixes the
  // order in which notes are made.
  bool operator==(const Note& other) const {
    return line == other.line && column == other.column && kind == other.kind && arguments == other.arguments;
  }
};

// The kind is printed as its number.
void PrintTo(const Note& note, std::ostream* out) {
  *out << "line " << note.line << ", column " << note.column << ", kind " << static_cast<int>(note.kind) << " {";
  for (const std::string& argument : note.arguments) *out << " \"" << argument << "\"";
  *out << " }";
}

// What reading `content` with notes gives: its failure ("" for none) and its notes.
struct NotedReading {
  std::string failure;
  std::vector<Note> notes;
};

// Copies the listed notes into comparable form. It expects nothing unlisted, since every row here
// stays well under the hundred listed notes the last test shows.
NotedReading ReadWithNotes(const std::string& content) {
  NotedReading reading;
  const TReadingNotes notes = ReadNotes(content, reading.failure);
  for (const TReadingNote& note : notes.Listed) {
    reading.notes.push_back({note.Line, note.Column, note.Kind, note.Arguments});
  }
  // EXPECT rather than ASSERT, so the notes are still returned and compared when this check fails.
  EXPECT_EQ(notes.Unlisted, 0);
  return reading;
}

struct NotesCase {
  const char* name;
  std::string content;
  std::vector<Note> notes;
  // Empty by default, so rows that read without failure can omit it. The others name a message
  // constant from SourceMessages.h.
  std::string failure = "";
};
void PrintTo(const NotesCase& c, std::ostream* out) { *out << c.name; }

class ReadingNotes : public testing::TestWithParam<NotesCase> {};

// The notes must match in full and in order, and so must the failure. A reading can note and fail
// at once, as in JustAbove32Bits.
TEST_P(ReadingNotes, SayWhereAndWhatTheScanPassedOverOrReadOtherwise) {
  const NotedReading reading = ReadWithNotes(GetParam().content);
  EXPECT_EQ(reading.notes, GetParam().notes);
  EXPECT_EQ(reading.failure, GetParam().failure);
}

// Short aliases that keep each table row on one line.
constexpr TNoteKind WhiteSpace = TNoteKind::WhiteSpaceIsNoSeparator;
constexpr TNoteKind Twice = TNoteKind::ReadTwice;
constexpr TNoteKind Tail = TNoteKind::NumberWithTail;
constexpr TNoteKind Hidden = TNoteKind::NumberHidden;
constexpr TNoteKind Mark = TNoteKind::ByteOrderMark;
constexpr TNoteKind Range = TNoteKind::OutOfRange;
constexpr TNoteKind LineCut = TNoteKind::LineCut;
constexpr TNoteKind NumberCut = TNoteKind::NumberCut;
constexpr TNoteKind Missing = TNoteKind::MissingTimes;
constexpr TNoteKind CtrlZ = TNoteKind::TextAfterCtrlZ;
constexpr TNoteKind CarriageReturn = TNoteKind::CarriageReturnAlone;

// Places a line's text from column 77. Spaces76 + "12" is 78 characters with its line feed after
// them and draws no note. Spaces76 + "1 2" puts the '2' at column 79, where the LineCut note
// stands.
const std::string Spaces76(76, ' ');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingNotes,
    testing::Values(
        NotesCase{"TabBetweenNumbers", "3\t12\t5\t2\n4\n", {{1, 1, WhiteSpace, {"3\\t12\\t5\\t2", "3"}}}},
        NotesCase{"VerticalTabAndFormFeedBetweenNumbers", "5\v6 1\f2\n1 1\n",
                  {{1, 1, WhiteSpace, {"5\\x0B6", "5"}}, {1, 5, WhiteSpace, {"1\\x0C2", "1"}}}},
        NotesCase{"TabAfterANumberBeforeTheNextSpace", "5\t 6\n1 1\n", {}},
        NotesCase{"SpaceTabSpaceReadsTwice", " \t 7\n1 1\n", {{1, 4, Twice, {"7"}}}},
        NotesCase{"EachFurtherSpaceReadsOnceMore", "1 \t \f -7x\n1 1 1 1\n",
                  {{1, 7, Tail, {"-7x", "-7"}}, {1, 7, Twice, {"-7"}}, {1, 7, Twice, {"-7"}}}, NegativeTimeMessage},
        NotesCase{"TabAfterASpaceReadsOnce", "5 \t6\n1 1\n", {}},
        NotesCase{"DecimalPoint", "1.5 2\n3 4\n", {{1, 1, Tail, {"1.5", "1"}}}},
        NotesCase{"LettersAndHexadecimal", "12abc 0x10\n1 2\n",
                  {{1, 1, Tail, {"12abc", "12"}}, {1, 7, Tail, {"0x10", "0"}}}},
        NotesCase{"CommaBetweenNumbers", "5,6\n1\n", {{1, 1, Tail, {"5,6", "5"}}}},
        NotesCase{"CyrillicAfterANumber", "12\xEA\xE3 1\n1 1\n", {{1, 1, Tail, {"12\\xEA\\xE3", "12"}}}},
        NotesCase{"LetterBeforeANumber", "x5 1\n1\n", {{1, 2, Hidden, {"5"}}}},
        NotesCase{"LabelHidesBothNumbers", "M1:3 4\n5\n", {{1, 2, Hidden, {"1"}}, {1, 4, Hidden, {"3"}}}},
        NotesCase{"HiddenNumberWithSign", "x-5 1\n1\n", {{1, 2, Hidden, {"-5"}}}},
        NotesCase{"TwoSigns", "+-5 1\n1\n", {{1, 2, Hidden, {"-5"}}}},
        NotesCase{"ByteOrderMarkBeforeANumber", "\xEF\xBB\xBF" "5 6\n7\n", {{1, 4, Mark, {"5"}}}},
        NotesCase{"ByteOrderMarkBeforeAWord", "\xEF\xBB\xBF" "x5 6\n7\n", {{1, 5, Hidden, {"5"}}}},
        NotesCase{"ByteOrderMarkOnlyAtTheFileStart", "6\n\xEF\xBB\xBF" "5 6\n", {{2, 4, Hidden, {"5"}}}},
        NotesCase{"JustAbove32Bits", "2147483648 1\n1 1\n", {{1, 1, Range, {"2147483648", "-2147483648"}}},
                  TooLargeTimeMessage},
        NotesCase{"TwoToThe32", "1 4294967296\n1 1\n", {{1, 3, Range, {"4294967296", "0"}}}, TooLargeTimeMessage},
        NotesCase{"JustBelow32Bits", "-2147483649 1\n1 1\n", {{1, 1, Range, {"-2147483649", "2147483647"}}},
                  NegativeTimeMessage},
        NotesCase{"OverflowingWithATail", "123456789012345678901234567890x 1\n1 1\n",
                  {{1, 1, Range, {"123456789012345678901234567890", "-1"}},
                   {1, 1, Tail, {"123456789012345678901234567890x", "-1"}}},
                  TooLargeTimeMessage},
        NotesCase{"LimitsOf32BitsAreNoNote", "2147483647 -2147483648\n1 1\n", {}, NegativeTimeMessage},
        NotesCase{"RestOfALongLineHoldsValues", Spaces76 + "1 2\n3\n", {{1, 79, LineCut, {}}}, TooManyMachinesMessage},
        NotesCase{"CommentRunsPastTheCut", ";" + std::string(77, '-') + " 5\n",
                  {{1, 79, LineCut, {}}, {1, 80, Missing, {"2", "1"}}}},
        NotesCase{"NumberCutInTwo", " " + Spaces76 + "12\n", {{1, 79, NumberCut, {"12", "1", "2"}}}},
        NotesCase{"SignedNumberCutInTwo", "5\n" + Spaces76 + "-12\n", {{2, 79, NumberCut, {"-12", "-1", "2"}}},
                  TooManyMachinesMessage},
        NotesCase{"CutAfterANumber", "5\n" + Spaces76 + "12 3\n", {{2, 79, LineCut, {}}}, TooManyMachinesMessage},
        NotesCase{"CutThroughAHiddenNumber", "5\n" + Spaces76 + "x12\n", {{2, 78, Hidden, {"1"}}, {2, 79, LineCut, {}}}},
        NotesCase{"RestWithoutValues", "5\n" + Spaces76 + "12 ; a remark\n", {}},
        NotesCase{"SeventyEightAndTheLineFeed", Spaces76 + "12\n5\n", {}},
        NotesCase{"SecondLineShorter", "3 5 2 7 4\n6 2 4\n", {{1, 7, Missing, {"2", "4, 5"}}}},
        NotesCase{"FirstLineShorter", "3\n6 2 4\n", {{2, 3, Missing, {"1", "2, 3"}}}},
        NotesCase{"OnlyOneDataLine", "; times\n  3 5\n", {{2, 3, Missing, {"2", "1, 2"}}}},
        NotesCase{"TextAfterCtrlZ", "1 2\n3 4\n\x1a; the end\n", {{3, 1, CtrlZ, {}}}},
        NotesCase{"CtrlZWithinALine", "1 2\n3\x1a 4\n", {{2, 2, CtrlZ, {}}, {1, 3, Missing, {"2", "2"}}}},
        NotesCase{"CtrlZAtTheEnd", "1 2\n3 4\n\x1a", {}},
        NotesCase{"CarriageReturnsAlone", "1 2\r3 4\r5 6\r", {{1, 4, CarriageReturn, {}}, {1, 1, Missing, {"2", "1, 2, 3, 4"}}}},
        NotesCase{"CarriageReturnBeforeCtrlZ", "1 2\n3 4\r\x1a", {}},
        NotesCase{"CarriageReturnsBeforeALineFeed", "1 2\r\r\n3 4\r\n", {}},
        // The scan of a line ends with its tenth value, and the reading with it.
        NotesCase{"NotesOfAFailingLine", "1 2 3 4 5 6 7 8 1.5 10x x7\n", {{1, 17, Tail, {"1.5", "1"}}}, TooManyPartsMessage},
        NotesCase{"NotesUpToAThirdDataLine", "1\n2\n3x\n4y\n", {{3, 1, Tail, {"3x", "3"}}}, TooManyMachinesMessage},
        NotesCase{"NothingInAComment", "5 6 ; x7 1.5 \t 3\n1 2\n", {}},
        NotesCase{"NothingAfterANul", std::string("5 6\0 x7 1.5\n1 2\n", 16), {}},
        NotesCase{"WordsWithoutDigits", "abc 5 - x\n1\n", {}},
        NotesCase{"SignsAndLeadingZeros", "007 +3 - 3\n1 2 3\n", {}},
        NotesCase{"CommentsAndBlankLines", "; only a comment\n\n   \n", {}},
        NotesCase{"EmptyFile", "", {}}),
    [](const testing::TestParamInfo<NotesCase>& info) { return std::string(info.param.name); });
// clang-format on

// The example file of five parts, whatever its line ends.
TEST(ReadingNotesOfWellWrittenFiles, AreNone) {
  // The last line carries a comment after spaces. It must still pass without a note.
  const std::string lines[] = {"; processing times of five parts", "3 5 2 7 4", "; second machine",
                               "6 2 4 3 1   ; the last line"};
  // Each line end is tried with and without a final line end, for four readings in all.
  for (const char* end : {"\n", "\r\n"}) {
    std::string content;
    for (const std::string& line : lines) content += line + end;
    EXPECT_EQ(ReadWithNotes(content).notes, std::vector<Note>{}) << "line end of " << sizeof end << " characters";
    // Drops the final line end, so the last line runs to the end of the file.
    content.resize(content.size() - std::string(end).size());
    EXPECT_EQ(ReadWithNotes(content).notes, std::vector<Note>{}) << "without the last line end";
  }
}

// The file is read in large blocks: what stands across the end of one is noted as anywhere else.
TEST(ReadingNotesAcrossReads, AreTakenAsWithinOne) {
  // The size of the block the reader is taken to fill at a time. The content is built so that its
  // next byte falls on the block's last byte.
  constexpr std::size_t BlockSize = 1 << 16;
  // Each comment line is 2 + 75 + 1 = 78 bytes with its line feed.
  const std::string comment = "; " + std::string(75, '-') + "\n";
  // Two data lines of 4 bytes each make up the first 8 bytes of the file.
  std::string before = "1 2\n1 2\n";
  while (before.size() + comment.size() < BlockSize - 4) before += comment;
  // Pads with 7 semicolons to 65535 bytes. The byte appended next is the last one of the block, so
  // "\r\n" lands across the block end.
  before += std::string(BlockSize - 1 - before.size(), ';');
  const int lastLine = static_cast<int>((before.size() - 8) / comment.size()) + 3;
  const int lastColumn = static_cast<int>(before.size() - 8 - (lastLine - 3) * comment.size()) + 1;

  EXPECT_EQ(ReadWithNotes(before + "\x1a"
                                   "3 4\n")
                .notes,
            (std::vector<Note>{{lastLine, lastColumn, CtrlZ, {}}}));
  // Here the line feed ends the padded line and Ctrl-Z is the last byte, so nothing follows it and
  // there is no note.
  EXPECT_EQ(ReadWithNotes(before + "\n\x1a").notes, std::vector<Note>{});
  // The carriage return and line feed lie in different blocks and are still taken together as one
  // line end.
  EXPECT_EQ(ReadWithNotes(before + "\r\n3 4\n").notes, std::vector<Note>{});
  // A carriage return followed by text is alone and is noted at its own place, as within one
  // block.
  EXPECT_EQ(ReadWithNotes(before + "\r3 4\n").notes, (std::vector<Note>{{lastLine, lastColumn, CarriageReturn, {}}}));
}

TEST(ReadingNotesBeyondAHundred, AreCounted) {
  std::string failure;
  // FileOfHiddenNumbers(150) is expected to yield 150 notes and no failure.
  const TReadingNotes notes = ReadNotes(FileOfHiddenNumbers(150), failure);
  ASSERT_EQ(failure, "");
  ASSERT_EQ(notes.Listed.size(), 100u);
  EXPECT_EQ(notes.Unlisted, 50);
  EXPECT_EQ(notes.Listed.back().Line, 102);
  EXPECT_EQ(notes.Listed.back().Arguments, std::vector<std::string>{"99"});
}

}  // namespace
