/*
 * Runs WinMain end to end from a scratch folder and checks three things: the backend's log of
 * calls, the chart bitmap held by Form1's Image1, and the globals the run leaves behind. Without
 * data the read fails, yet the window is still created and painted once with an empty frame. With
 * the sample data the chart is drawn at every new client size. Closing releases every machine's
 * line, and a later close or redraw finds the lines empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestTables.h"
#include "WholeRunFixture.h"
#include "canvas/Bitmap.h"

namespace {

// These are pixel values as the bitmap stores them. A fuchsia count of zero is read as no label
// drawn.
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Fuchsia = 0xFF00FF;
const std::string MainCaption = "Минимизация времени обработки - алгоритм 1";

// Reads Pixels as one block of Width × Height values, row after row, so one pass covers the whole
// picture.
int CountPixels(const TBitmap& bitmap, uint32_t colour) {
  int count = 0;
  const uint32_t* pixel = bitmap.Pixels();
  for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) count += pixel[i] == colour;
  return count;
}

class WholeRun : public WholeRunFixture {
 protected:
  // Two lines of five values each, which gives the ten operations counted before close.
  void WriteSampleData() const { folder_.Write("lumivor.txt", "5 3 4 3 9\n2 6 4 7 3\n"); }
  const TBitmap& Chart() const { return *Form1->Image1->Picture(); }
};

// The failed read's box is logged before the window is created. The run still ends with 0 and
// leaves one row and a makespan of 1. There is a frame in white but no fuchsia label.
TEST_F(WholeRun, AFailedReadShowsItsBoxFirstThenTheEmptyFrameOnceAndEnds) {
  EXPECT_EQ(Run(), 0);
  const std::vector<std::string> expected = {"box Файл с исходными данными не найден", "wake", "create " + MainCaption,
                                             "show", "repaint 858x457"};
  EXPECT_EQ(backend_.log, expected);
  EXPECT_EQ(Application->Title, "Алгоритм 1");
  EXPECT_EQ(RowCount, 1);
  EXPECT_EQ(Makespan, 1);
  EXPECT_EQ(CountPixels(Chart(), Fuchsia), 0);
  EXPECT_GT(CountPixels(Chart(), White), 0);
}

// The queued resize adds a second repaint at 600x300 after the first at the default size.
// Operations are counted before close. After close every line's First and Last are null, while
// RowCount and Makespan keep the values of the read.
TEST_F(WholeRun, DrawsAtEveryNewClientSizeAndCloseReleasesEveryLine) {
  WriteSampleData();
  int operationsBeforeClose = 0;
  backend_.QueueResize(Form1, 600, 300);
  backend_.Queue([&] { operationsBeforeClose = CountOperations(); });
  backend_.QueueClose(Form1);

  EXPECT_EQ(Run(), 0);
  const std::vector<std::string> expected = {"create " + MainCaption, "show", "repaint 858x457", "repaint 600x300",
                                             "wake"};
  EXPECT_EQ(backend_.log, expected);
  EXPECT_EQ(operationsBeforeClose, 10);
  for (const TMachine& line : Machines) {
    EXPECT_EQ(line.First, nullptr);
    EXPECT_EQ(line.Last, nullptr);
  }
  EXPECT_EQ(RowCount, 2);
  EXPECT_EQ(Makespan, 26);
  EXPECT_EQ(Form1->ClientRect().Right, 600);
  EXPECT_EQ(Form1->Image1->Height, 300);
}

// The second close and the later resize to 858x400 must both find every line already released. The
// redraw then shows only the frame of the two rows.
TEST_F(WholeRun, ASecondCloseAndARedrawAfterCloseFindEveryLineEmpty) {
  WriteSampleData();
  backend_.QueueClose(Form1);
  backend_.QueueClose(Form1);
  backend_.QueueResize(Form1, 858, 400);

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(CountOperations(), 0);
  EXPECT_EQ(CountPixels(Chart(), Fuchsia), 0);          // no label: only the frame of the two rows
  EXPECT_EQ(Chart().Pixels()[380 * 858 + 400], White);  // the bottom baseline at y 400 - 20
}

}  // namespace
