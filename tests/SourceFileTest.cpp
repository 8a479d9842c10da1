/*
 * Passes data files through LoadSourceFile and checks three things: the times stored, which slots
 * are marked as holding data (Stage 0, the rest 4), and the message text returned on failure
 * (nullptr on success). The cases cover both line ends, comments, lines of unequal length, the
 * limits of nine parts and two data lines, negative and too-large times, the cut into 78-character
 * input lines, dropped carriage returns and Ctrl-Z. Each Load resets the tables first, so one
 * reading never sees what an earlier one left.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TestFiles.h"
#include "TestTables.h"
#include "input/SourceFile.h"
#include "input/SourceMessages.h"
#include "schedule/Schedule.h"

namespace {

using Times = std::array<std::vector<int32_t>, 2>;

class SourceFile : public testing::Test {
 protected:
  void SetUp() override { ResetTablesToProgramStart(); }
  void TearDown() override { ResetTablesToProgramStart(); }

  // Reads `content` as the first reading of a fresh run.
  const char* Load(const std::string& content) {
    ResetTablesToProgramStart();
    // Write returns the full path of the file it wrote.
    return LoadSourceFile(folder_.Write("data.txt", content));
  }

  // The machine-1 and machine-2 times of the first `count` slots.
  static Times StoredTimes(int count) {
    Times times;
    for (int slot = 0; slot < count; ++slot) {
      times[0].push_back(Parts[slot].Time[0]);
      times[1].push_back(Parts[slot].Time[1]);
    }
    return times;
  }

  static int SlotsWithData() {
    int count = 0;
    for (const TPart& part : Parts) count += part.Stage == 0;
    return count;
  }

  ScratchFolder folder_;
};

TEST_F(SourceFile, ReadsTheExampleWhateverItsLineEnds) {
  const std::string lines[] = {"; processing times of five parts", "3 5 2 7 4", "; second machine",
                               "6 2 4 3 1   ; the last line"};
  for (const char* end : {"\n", "\r\n"}) {
    for (const bool finalEnd : {true, false}) {
      std::string content;
      for (const std::string& line : lines) content += line + end;
      // Cutting off the last line end checks that a final line without one is still read.
      if (!finalEnd) content.resize(content.size() - std::string(end).size());
      SCOPED_TRACE(testing::Message() << "line end " << (end[0] == '\r' ? "CR LF" : "LF") << ", final " << finalEnd);

      ASSERT_EQ(Load(content), nullptr);
      EXPECT_EQ(StoredTimes(5), (Times{{{3, 5, 2, 7, 4}, {6, 2, 4, 3, 1}}}));
      for (int slot = 0; slot < PartCapacity; ++slot) EXPECT_EQ(Parts[slot].Stage, slot < 5 ? 0 : 4) << slot;
      for (const TMachine& line : Machines) {
        EXPECT_TRUE(line.Idle);
        EXPECT_EQ(line.First, nullptr);
      }
    }
  }
}

TEST_F(SourceFile, FilesWithoutValuesGiveNoData) {
  // A Ctrl-Z as the first byte ends the content before "3 5", so nothing is stored.
  for (const char* content : {"", "; only a comment\n\n   \n", "text without numbers\n", "\x1a" "3 5\n"}) {
    ASSERT_EQ(Load(content), nullptr) << content;
    EXPECT_EQ(SlotsWithData(), 0) << content;
  }
}

TEST_F(SourceFile, DataLinesOfDifferentLengthsLeaveZeros) {
  ASSERT_EQ(Load("1 2 3 4 5\n6 7 8\n"), nullptr);
  // The part count follows the longer line (5), and the missing machine-2 times stay 0.
  EXPECT_EQ(StoredTimes(6), (Times{{{1, 2, 3, 4, 5, 0}, {6, 7, 8, 0, 0, 0}}}));
  EXPECT_EQ(SlotsWithData(), 5);

  ASSERT_EQ(Load("4 9\n"), nullptr);
  // A single data line fills only the machine-1 times.
  EXPECT_EQ(Parts[0].Time[1], 0);
}

TEST_F(SourceFile, NineValuesFillSlotsZeroToEight) {
  // Nine values fill slots 0 to 8; the tenth value in the next case is refused as too many parts.
  ASSERT_EQ(Load("1 2 3 4 5 6 7 8 9\n9 8 7 6 5 4 3 2 1\n"), nullptr);
  EXPECT_EQ(SlotsWithData(), 9);
  EXPECT_EQ(Parts[9].Stage, 4);
}

TEST_F(SourceFile, ReportsEachFailureWithItsText) {
  const struct {
    const char* content;
    const char* message;
  } cases[] = {
      {"1 2 3 4 5 6 7 8 9 10\n", TooManyPartsMessage},
      {"1\n2\n3\n", TooManyMachinesMessage},
      {"1\n2\n1 2 3 4 5 6 7 8 9 10\n", TooManyPartsMessage},
      {"3 -1\n4 4\n", NegativeTimeMessage},
      {"3 4\n4 -2147483648\n", NegativeTimeMessage},
      {"500000000\n500000000\n", TooLargeTimeMessage},
      {"2147483647 2147483647\n", TooLargeTimeMessage},
  };
  for (const auto& c : cases) EXPECT_STREQ(Load(c.content), c.message) << c.content;
}

TEST_F(SourceFile, AThirdLineWithoutValuesIsSkipped) {
  // Only a third line that holds values counts as too many machines.
  EXPECT_EQ(Load("1 2\n3 4\n; done\nno numbers here\n"), nullptr);
}

TEST_F(SourceFile, ValuesBeforeAFailureStayStored) {
  // The failure leaves the two lines read before it in the tables.
  ASSERT_STREQ(Load("1 2\n3 4\n5\n"), TooManyMachinesMessage);
  EXPECT_EQ(StoredTimes(2), (Times{{{1, 2}, {3, 4}}}));
}

TEST_F(SourceFile, AMissingFileOrAFolderIsNotFound) {
  EXPECT_STREQ(LoadSourceFile(folder_.Path() + "/absent.txt"), FileNotFoundMessage);
  // A folder path fails the same way as a missing file, and every slot stays at Stage 4.
  EXPECT_STREQ(LoadSourceFile(folder_.Path()), FileNotFoundMessage);
  for (const TPart& part : Parts) EXPECT_EQ(part.Stage, 4);
}

TEST_F(SourceFile, CutsLinesIntoInputLinesOf78Characters) {
  const std::string spaces76(76, ' ');
  // 78 characters: one input line, its line feed another without a value.
  ASSERT_EQ(Load(spaces76 + "12\n" + "5\n"), nullptr);
  EXPECT_EQ(StoredTimes(1), (Times{{{12}, {5}}}));

  // 79 characters: the number is cut at the boundary and its halves form two data lines.
  ASSERT_EQ(Load(" " + spaces76 + "12\n"), nullptr);
  EXPECT_EQ(StoredTimes(1), (Times{{{1}, {2}}}));

  // A comment that runs past the boundary is read as data from there on.
  ASSERT_EQ(Load(";" + std::string(77, '-') + " 5\n"), nullptr);
  EXPECT_EQ(StoredTimes(1), (Times{{{5}, {0}}}));

  // A long first line makes the real second line a third data line.
  EXPECT_STREQ(Load(spaces76 + "1 2\n3\n"), TooManyMachinesMessage);
}

TEST_F(SourceFile, DropsEveryCarriageReturnAndStopsAtCtrlZ) {
  ASSERT_EQ(Load("3 5\r6 2\r"), nullptr);  // CR alone ends no line: one line "3 56 2"
  // Dropping the CRs joins "3 5" and "6 2" into one line.
  EXPECT_EQ(StoredTimes(3), (Times{{{3, 56, 2}, {0, 0, 0}}}));

  ASSERT_EQ(Load("3\r 4\r\n1\x1a 2\n7 7\n"), nullptr);
  // The CRs go, giving "3 4", then "1"; the Ctrl-Z ends the content before " 2" and "7 7".
  EXPECT_EQ(StoredTimes(2), (Times{{{3, 4}, {1, 0}}}));
}

TEST_F(SourceFile, CRsDoNotCountTowardsTheLineLimit) {
  // The three CRs are dropped before counting, so 76 spaces plus "12" still fit in one
  // 78-character line.
  ASSERT_EQ(Load(std::string(76, ' ') + "\r\r\r12\n"), nullptr);
  EXPECT_EQ(StoredTimes(1), (Times{{{12}, {0}}}));
}

TEST_F(SourceFile, TimesJustBelowTheLimitStillSchedule) {
  ASSERT_EQ(Load("499999999\n500000000\n"), nullptr);
  // Sets RowCount and Makespan to 1, as the fixture's Load does, before scheduling.
  RowCount = Makespan = 1;
  BuildSchedule();
  EXPECT_EQ(Makespan, 999999999);
}

}  // namespace
