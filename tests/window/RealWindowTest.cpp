#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../TestFiles.h"
#include "ProgramRun.h"
#include "XDisplay.h"
#include "XvfbServer.h"

namespace {

const std::string MainCaption = "Минимизация времени обработки - алгоритм 1";
const std::string ErrorCaption = "Ошибка в исходных данных";
constexpr double Patience = 15;  // seconds; a loaded machine may be slow to start X clients

// The program copied into a folder of its own, so that its data file lies beside it.
class RealWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("LC_ALL", "C.UTF-8", 1);  // the programs run in a desktop's UTF-8 locale
    server_ = std::make_unique<XvfbServer>();
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    program_ = folder_.Path() + "/lumivor";
    std::filesystem::copy_file(LUMIVOR_PROGRAM, program_);
    display_ = std::make_unique<XDisplay>();
  }

  Picture ReportChart(int width, int height) const {
    const std::string png = folder_.Path() + "/report.png";
    const std::string command = std::string(LUMIVOR_REPORT) + " --size " + std::to_string(width) + "x" +
                                std::to_string(height) + " --png " + png + " " + folder_.Path() + "/lumivor.txt >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return ReadPng(png);
  }

  static inline std::unique_ptr<XvfbServer> server_;
  ScratchFolder folder_;
  std::string program_;
  std::unique_ptr<XDisplay> display_;
};

TEST_F(RealWindow, ShowsTheReportsChartAtEverySizeAndEndsWhenClosed) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  ProgramRun run({program_});
  const Window window = display_->WaitForWindow(MainCaption, Patience);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457), Patience));
  EXPECT_EQ(display_->OldStyleTitle(window), MainCaption);
  EXPECT_EQ(display_->OldStyleIconTitle(window), "Алгоритм 1");

  display_->Resize(window, 640, 360);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(640, 360), Patience));

  display_->RequestClose(window);
  EXPECT_EQ(run.WaitForExit(Patience), 0);
}

TEST_F(RealWindow, AWholeRunUnderValgrindLosesNoMemoryAndMakesNoError) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  constexpr double ValgrindPatience = 120;
  ProgramRun run({"valgrind", "--quiet", "--leak-check=full", "--errors-for-leak-kinds=definite,indirect",
                  "--error-exitcode=99", program_});
  const Window window = display_->WaitForWindow(MainCaption, ValgrindPatience);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457), ValgrindPatience));
  display_->Resize(window, 640, 360);  // from the first resize on, the picture may be shared with the server
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(640, 360), ValgrindPatience));
  display_->RequestClose(window);
  EXPECT_EQ(run.WaitForExit(ValgrindPatience), 0);
}

class DataErrorBox : public RealWindow, public testing::WithParamInterface<const char*> {};

TEST_P(DataErrorBox, ClosesWithEnterAndTheProgramEnds) {
  if (GetParam() != nullptr) folder_.Write("lumivor.txt", GetParam());
  ProgramRun run({program_});
  const Window box = display_->WaitForWindow(ErrorCaption, Patience);
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_EQ(display_->OldStyleTitle(box), ErrorCaption);
  EXPECT_EQ(display_->WaitForWindow(MainCaption, 0), 0u) << "the main window came before the box was closed";
  display_->PressEnter(box);
  EXPECT_EQ(run.WaitForExit(Patience), 0);
}

INSTANTIATE_TEST_SUITE_P(NoFileOrBadFile, DataErrorBox, testing::Values(nullptr, "1 2 3 4 5 6 7 8 9 10\n"));

// The window shows its first picture through the connection with XPutImage, and from the
// first resize on through memory shared with the server where the server offers MIT-SHM.
struct ShowPath {
  const char* name;
  std::vector<std::string> serverOptions;
  int sharedSegments;  // held by the program once its window has been resized
};

class PictureShownThrough : public RealWindow, public testing::WithParamInterface<ShowPath> {
 protected:
  void SetUp() override {
    pathServer_ = std::make_unique<XvfbServer>(GetParam().serverOptions);
    RealWindow::SetUp();
  }
  void TearDown() override { display_.reset(); }  // before its server goes

  std::unique_ptr<XvfbServer> pathServer_;
};

TEST_P(PictureShownThrough, IsTheReportsChartWhileTheWindowGrowsAndShrinks) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  ProgramRun run({program_});
  const Window window = display_->WaitForWindow(MainCaption, Patience);
  ASSERT_NE(window, 0u) << "no main window";
  struct Size {
    int width, height;
  };
  // Larger, smaller, larger again but within the largest so far, and larger than all; each
  // still on the screen, where alone a window's pixels can be read back.
  for (const Size size : {Size{858, 457}, Size{1200, 700}, Size{640, 360}, Size{1000, 600}, Size{1300, 800}}) {
    if (size.width != 858) display_->Resize(window, size.width, size.height);
    EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(size.width, size.height), Patience))
        << size.width << "x" << size.height;
    EXPECT_EQ(display_->SharedMemorySegments(window), size.width == 858 ? 0 : GetParam().sharedSegments)
        << size.width << "x" << size.height;
  }
  display_->RequestClose(window);
  EXPECT_EQ(run.WaitForExit(Patience), 0);
}

INSTANTIATE_TEST_SUITE_P(ServerOffersSharedMemoryOrNot, PictureShownThrough,
                         testing::Values(ShowPath{"SharedMemory", {}, 1},
                                         ShowPath{"XPutImage", {"-extension", "MIT-SHM"}, 0}),
                         [](const testing::TestParamInfo<ShowPath>& info) { return info.param.name; });

}  // namespace
