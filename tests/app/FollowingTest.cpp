#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TestTables.h"
#include "WholeRunFixture.h"
#include "canvas/Bitmap.h"
#include "platform/MessageBoxFlags.h"

namespace {

const std::string SampleData = "5 3 4 3 9\n2 6 4 7 3\n";
const std::string ThreeParts = "4 1 7\n2 8 3\n";
const std::string TwoParts = "3 5\n6 2\n";
const std::string TenParts = "1 2 3 4 5 6 7 8 9 10\n";

// What the window shows and the tables behind it, to hold one moment against another.
struct Shown {
  std::vector<ScheduledOperation> machine1, machine2;
  int32_t rowCount, makespan;
  std::vector<uint32_t> pixels;
  bool operator==(const Shown& other) const {
    return machine1 == other.machine1 && machine2 == other.machine2 && rowCount == other.rowCount &&
           makespan == other.makespan && pixels == other.pixels;
  }
};

Shown WhatIsShown() {
  const TBitmap& chart = *Form1->Image1->Picture();
  return {LineOperations(0), LineOperations(1), RowCount, Makespan,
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

  const std::vector<MessageBoxCall> tooManyParts_ = {
      {"Слишком много деталей", "Ошибка в исходных данных", MB_OK | MB_ICONWARNING}};
};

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

TEST_F(Following, AFailedFirstReadingFollowsNothing) {
  folder_.Write("lumivor.txt", TenParts);
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(backend_.followed.empty());
  EXPECT_EQ(backend_.shown, tooManyParts_);
}

}  // namespace
