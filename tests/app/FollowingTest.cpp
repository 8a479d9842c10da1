#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TestTables.h"
#include "WholeRunFixture.h"
#include "app/SourceDataState.h"
#include "canvas/Bitmap.h"
#include "platform/MessageBoxFlags.h"

namespace {

const std::string SampleData = "5 3 4 3 9\n2 6 4 7 3\n";
const std::string ThreeParts = "4 1 7\n2 8 3\n";
const std::string TwoParts = "3 5\n6 2\n";
const std::string TenParts = "1 2 3 4 5 6 7 8 9 10\n";

using PartSlot = std::array<int32_t, 4>;  // Time[0], Time[1], Group, Stage

// What the window shows and the run behind it, to hold one moment against another.
struct Shown {
  std::vector<PartSlot> parts;  // all ten slots, as the run holds them
  std::vector<ScheduledOperation> machine1, machine2;
  int32_t rowCount, makespan;
  std::vector<uint32_t> pixels;
  bool operator==(const Shown& other) const {
    return parts == other.parts && machine1 == other.machine1 && machine2 == other.machine2 &&
           rowCount == other.rowCount && makespan == other.makespan && pixels == other.pixels;
  }
};

// Lets GoogleTest print a mismatch readably: the run in full, the chart by its size.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << "parts";
  for (const PartSlot& slot : shown.parts)
    *out << " (" << slot[0] << " " << slot[1] << " g" << slot[2] << " s" << slot[3] << ")";
  *out << "; machine 1:";
  for (const ScheduledOperation& operation : shown.machine1) *out << " " << testing::PrintToString(operation);
  *out << "; machine 2:";
  for (const ScheduledOperation& operation : shown.machine2) *out << " " << testing::PrintToString(operation);
  *out << "; rows " << shown.rowCount << ", makespan " << shown.makespan << ", " << shown.pixels.size() << " pixels";
}

// A part of the run in its slot's terms: after the schedule a part is done unless no
// machine took it; a slot without data holds no time and is done.
PartSlot SlotOf(const TScheduleRun& run, int slot) {
  if (slot >= static_cast<int>(run.Jobs.size())) return {0, 0, GroupNotLongerOnMachine1, StageDone};
  const TRunJob& job = run.Jobs[slot];
  const bool scheduled = job.Placement == TJobPlacement::Scheduled;
  return {static_cast<int32_t>(job.Times[0]), static_cast<int32_t>(job.Times[1]), job.Group,
          scheduled ? StageDone : StageWaitingForMachine1};
}

std::vector<ScheduledOperation> OperationsOf(const TScheduleRun& run, std::size_t line) {
  std::vector<ScheduledOperation> operations;
  if (line >= run.Lines.size()) return operations;
  for (const TTimedOperation& operation : run.Lines[line]) {
    operations.push_back({operation.part + 1, static_cast<int>(operation.start), static_cast<int>(operation.finish)});
  }
  return operations;
}

Shown WhatIsShown() {
  const TScheduleRun& run = SourceDataState.Run;
  std::vector<PartSlot> parts;
  for (int slot = 0; slot < PartCapacity; ++slot) parts.push_back(SlotOf(run, slot));
  const TBitmap& chart = *Form1->Image1->Picture();
  return {parts,
          OperationsOf(run, 0),
          OperationsOf(run, 1),
          run.RowCount,
          static_cast<int32_t>(run.Makespan),
          std::vector<uint32_t>(chart.Pixels(), chart.Pixels() + chart.Width() * chart.Height())};
}

// Whole runs of the program in which the data file changes while the window is open.
class Following : public WholeRunFixture {
 protected:
  // The data file gets `content`, and the window hears of it.
  void QueueRewrite(const std::string& content) {
    backend_.Queue([this, content] { folder_.Write("lumivor.txt", content); });
    backend_.QueueFileChange(Form1);
  }
  void QueueLook(Shown& shown) {
    backend_.Queue([&shown] { shown = WhatIsShown(); });
  }

  struct FreshStart {
    Shown shown;  // once the window is up
    std::vector<MessageBoxCall> boxes;
  };
  // Runs the program from a fresh start on `content`, with a backend of its own, to its
  // first turn of the loop; the tables and the form are then as at program start again.
  FreshStart FreshStartOn(const std::string& content) {
    RecordingBackend fresh;
    Application->SetBackend(&fresh);
    folder_.Write("lumivor.txt", content);
    FreshStart start;
    fresh.Queue([&start] { start.shown = WhatIsShown(); });
    fresh.QueueClose(Form1);
    Run();
    start.boxes = fresh.shown;
    Application->DestroyComponents();
    Application->SetBackend(&backend_);
    Form1 = nullptr;
    ResetTablesToProgramStart();
    return start;
  }

  const std::vector<MessageBoxCall> tooManyParts_ = {
      {"Слишком много деталей", "Ошибка в исходных данных", MB_OK | MB_ICONWARNING}};
};

TEST_F(Following, ASaveWithFewerMachine2TimesLeavesTheirPartsOut) {
  folder_.Write("lumivor.txt", SampleData);
  Shown fewer;
  QueueRewrite("5 3 4 3 9\n2 6 4\n");
  QueueLook(fewer);
  backend_.QueueClose(Form1);

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(fewer.machine1, (std::vector<ScheduledOperation>{{2, 0, 3}, {3, 3, 7}, {1, 7, 12}}));
  EXPECT_EQ(fewer.machine2, (std::vector<ScheduledOperation>{{2, 3, 9}, {3, 9, 13}, {1, 13, 15}}));
  EXPECT_EQ(fewer.makespan, 15);
  EXPECT_EQ(fewer.parts[3], (PartSlot{3, 0, GroupLongerOnMachine1, StageWaitingForMachine1}));
}

TEST_F(Following, AChangeThatReadsCleanlyReplacesTheChartAndOneThatFailsKeepsTheLastGood) {
  folder_.Write("lumivor.txt", SampleData);
  Shown sample, threeParts, afterFailure, twoParts;
  QueueLook(sample);
  QueueRewrite(ThreeParts);
  QueueLook(threeParts);
  QueueRewrite(TenParts);
  QueueLook(afterFailure);
  QueueRewrite(TwoParts);
  QueueLook(twoParts);
  backend_.QueueClose(Form1);

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(backend_.followed, std::vector<std::string>{folder_.Path() + "/lumivor.txt"});
  EXPECT_EQ(sample.makespan, 26);
  EXPECT_EQ(threeParts.machine1, (std::vector<ScheduledOperation>{{2, 0, 1}, {3, 1, 8}, {1, 8, 12}}));
  EXPECT_EQ(threeParts.machine2, (std::vector<ScheduledOperation>{{2, 1, 9}, {3, 9, 12}, {1, 12, 14}}));
  EXPECT_EQ(threeParts.makespan, 14);
  EXPECT_NE(threeParts.pixels, sample.pixels);
  EXPECT_EQ(afterFailure, threeParts);
  EXPECT_EQ(backend_.shown, tooManyParts_);
  EXPECT_EQ(twoParts.makespan, 11);
  EXPECT_EQ(CountOperations(), 0);  // the close released the last schedule
  const std::vector<std::string> expected = {"create Минимизация времени обработки - алгоритм 1",
                                             "show",
                                             "repaint 858x457",
                                             "repaint 858x457",
                                             "box Слишком много деталей",
                                             "repaint 858x457",
                                             "repaint 858x457",
                                             "wake"};
  EXPECT_EQ(backend_.log, expected);
}

TEST_F(Following, AChangeWhileTheBoxIsOpenIsReadAfterItClosesAndNotInASecondBox) {
  folder_.Write("lumivor.txt", SampleData);
  Shown sample, afterBoxes, twoParts;
  QueueLook(sample);
  QueueRewrite(TenParts);
  backend_.duringMessageBox = [this] {
    folder_.Write("lumivor.txt", "-1\n");
    Form1->FileChanged();
  };
  QueueLook(afterBoxes);
  QueueRewrite(TwoParts);
  QueueLook(twoParts);
  backend_.QueueClose(Form1);

  EXPECT_EQ(Run(), 0);
  const std::vector<MessageBoxCall> expected = {
      tooManyParts_[0], {"Отрицательное время обработки", "Ошибка в исходных данных", MB_OK | MB_ICONWARNING}};
  EXPECT_EQ(backend_.shown, expected);
  EXPECT_EQ(backend_.deepestBoxes, 1);
  EXPECT_EQ(afterBoxes, sample);
  EXPECT_EQ(twoParts.makespan, 11);
}

TEST_F(Following, AFileThatHasGoneKeepsTheChartWithoutABoxUntilItIsBack) {
  folder_.Write("lumivor.txt", SampleData);
  Shown sample, gone, back;
  QueueLook(sample);
  backend_.Queue([this] { std::filesystem::remove(folder_.Path() + "/lumivor.txt"); });
  backend_.QueueFileChange(Form1);
  QueueLook(gone);
  QueueRewrite(ThreeParts);
  QueueLook(back);
  backend_.QueueClose(Form1);

  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(backend_.shown.empty());
  EXPECT_EQ(gone, sample);
  EXPECT_EQ(back.makespan, 14);
}

TEST_F(Following, ADroppedFileIsReadAndFollowedInPlaceOfTheDataFile) {
  folder_.Write("lumivor.txt", SampleData);
  const std::string dropped = folder_.Write("dropped.txt", ThreeParts);
  const std::string missing = folder_.Path() + "/missing.txt";
  Shown threeParts, twoParts, afterMissing, created;
  backend_.QueueDrop(Form1, dropped);
  QueueLook(threeParts);
  backend_.Queue([&] { folder_.Write("dropped.txt", TwoParts); });
  backend_.QueueFileChange(Form1);
  QueueLook(twoParts);
  backend_.QueueDrop(Form1, missing);
  QueueLook(afterMissing);
  backend_.Queue([&] { folder_.Write("missing.txt", ThreeParts); });
  backend_.QueueFileChange(Form1);
  QueueLook(created);
  backend_.QueueClose(Form1);

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(backend_.followed, (std::vector<std::string>{folder_.Path() + "/lumivor.txt", dropped, missing}));
  EXPECT_EQ(threeParts.makespan, 14);
  EXPECT_EQ(twoParts.makespan, 11);
  EXPECT_EQ(afterMissing, twoParts);
  EXPECT_EQ(backend_.shown, (std::vector<MessageBoxCall>{{"Файл с исходными данными не найден",
                                                          "Ошибка в исходных данных", MB_OK | MB_ICONWARNING}}));
  EXPECT_EQ(created.makespan, 14);
}

TEST_F(Following, NothingIsReadOnceTheWindowHasClosed) {
  folder_.Write("lumivor.txt", SampleData);
  backend_.QueueClose(Form1);
  QueueRewrite(ThreeParts);  // handled in the same turn of the loop as the close

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(CountOperations(), 0);
  EXPECT_EQ(Makespan, 26);
}

TEST_F(Following, TheFileIsFollowedFromBeforeItsFirstReading) {
  folder_.Write("lumivor.txt", SampleData);
  backend_.beforeFollowing = [this] { folder_.Write("lumivor.txt", ThreeParts); };
  Shown first;
  QueueLook(first);
  backend_.QueueClose(Form1);

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(first.makespan, 14);
}

TEST_F(Following, AFailedFirstReadingEndsTheProgramWithoutReadingAChangeWhileItsBoxIsOpen) {
  folder_.Write("lumivor.txt", TenParts);
  backend_.duringMessageBox = [this] {
    folder_.Write("lumivor.txt", SampleData);
    Form1->FileChanged();
  };

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(backend_.shown, tooManyParts_);
  const std::vector<std::string> expected = {"box Слишком много деталей", "wake",
                                             "create Минимизация времени обработки - алгоритм 1", "show",
                                             "repaint 858x457"};
  EXPECT_EQ(backend_.log, expected);
  EXPECT_EQ(CountOperations(), 0);
  EXPECT_EQ(Makespan, 1);
}

// The data file's contents in turn: the first is read at the start, each later one comes
// as a save of the followed file or in a dropped file.
struct ReloadCase {
  const char* name;
  std::vector<std::string> contents;
  std::string shownAtEnd;  // the content on which a fresh start shows what the last one leaves
};

void PrintTo(const ReloadCase& c, std::ostream* out) { *out << c.name; }

const ReloadCase ReloadCases[] = {
    {"FewerMachine2Times", {SampleData, "5 3 4 3 9\n2 6 4\n"}, "5 3 4 3 9\n2 6 4\n"},
    {"OneDataLine", {SampleData, "5 3 4\n"}, "5 3 4\n"},
    {"FewerParts", {SampleData, ThreeParts}, ThreeParts},
    {"NoTimes", {SampleData, "; no times yet\n"}, "; no times yet\n"},
    {"FailureAfterFewerTimes", {SampleData, "5 3 4 3 9\n2 6 4\n", TenParts}, "5 3 4 3 9\n2 6 4\n"},
    {"FailureHalfRead", {TwoParts, "5 3 4\n2 6 4 7 3\n1\n"}, TwoParts},
};

// A reading after a change or a drop starts from where a fresh start does: every slot's
// times, group and stage, the chart and the boxes are those of a fresh start.
class ReloadLikeAFreshStart : public Following, public testing::WithParamInterface<ReloadCase> {
 protected:
  // Brings each content after the first with `bring` (its index and the content), then
  // holds what the window shows against fresh starts on the same contents.
  void ExpectAsFreshStarts(const std::function<void(int, const std::string&)>& bring) {
    const ReloadCase& c = GetParam();
    std::vector<MessageBoxCall> boxes;
    for (std::size_t i = 1; i < c.contents.size(); ++i) {
      const std::vector<MessageBoxCall> fresh = FreshStartOn(c.contents[i]).boxes;
      boxes.insert(boxes.end(), fresh.begin(), fresh.end());
    }
    const Shown expected = FreshStartOn(c.shownAtEnd).shown;

    folder_.Write("lumivor.txt", c.contents[0]);
    for (std::size_t i = 1; i < c.contents.size(); ++i) bring(static_cast<int>(i), c.contents[i]);
    Shown atEnd;
    QueueLook(atEnd);
    backend_.QueueClose(Form1);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(atEnd, expected);
    EXPECT_EQ(backend_.shown, boxes);
  }
};

TEST_P(ReloadLikeAFreshStart, AfterSavesOfTheFollowedFile) {
  ExpectAsFreshStarts([this](int, const std::string& content) { QueueRewrite(content); });
}

TEST_P(ReloadLikeAFreshStart, AfterDrops) {
  ExpectAsFreshStarts([this](int index, const std::string& content) {
    backend_.QueueDrop(Form1, folder_.Write("dropped-" + std::to_string(index) + ".txt", content));
  });
}

INSTANTIATE_TEST_SUITE_P(Contents, ReloadLikeAFreshStart, testing::ValuesIn(ReloadCases),
                         [](const testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

}  // namespace
