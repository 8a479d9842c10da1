// The real window on the desktops users run: framed by a reparenting window manager
// (openbox on Xvfb), and as an Xwayland client of a Wayland compositor (weston).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "OpenboxDesktop.h"
#include "ReportChart.h"
#include "TestFiles.h"
#include "WestonDesktop.h"
#include "WindowRun.h"
#include "WindowTestTexts.h"
#include "XDisplay.h"

namespace {

constexpr double Patience = 15;  // seconds; a loaded machine may be slow to start X clients

using Size = std::pair<int, int>;

template <typename Desktop>
class OnADesktop : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("LC_ALL", "C.UTF-8", 1);  // the programs run in a desktop's UTF-8 locale
    desktop_ = std::make_unique<Desktop>(Patience);
  }
  static void TearDownTestSuite() { desktop_.reset(); }

  void SetUp() override {
    program_ = folder_.Path() + "/lumivor";
    std::filesystem::copy_file(LUMIVOR_PROGRAM, program_);
    display_ = std::make_unique<XDisplay>();
  }

  // `options` go to the report, such as "--style=readable".
  Picture Chart(Size size, const std::string& dataFile, const std::string& options = "") const {
    return ReportChart(dataFile, size.first, size.second, folder_.Path() + "/report.png", options);
  }

  // The window's size once the manager has changed it from `before`, when the window shows
  // the chart at that size: the size is read again as long as the pictures differ, since a
  // manager may size a window in more than one step.
  Size WaitForChartAtANewSize(Window window, Size before, const std::string& dataFile,
                              const std::string& options = "") const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Patience);
    Size drawn{0, 0};
    Picture expected;
    while (std::chrono::steady_clock::now() < deadline) {
      const Size size = display_->Size(window);
      if (size != before && size != drawn) expected = Chart(drawn = size, dataFile, options);
      if (size == drawn && display_->Capture(window) == expected) return size;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ADD_FAILURE() << "no chart at a new size; the window measures " << display_->Size(window).first << "x"
                  << display_->Size(window).second;
    return display_->Size(window);
  }

  static inline std::unique_ptr<Desktop> desktop_;
  ScratchFolder folder_;
  std::string program_;
  std::unique_ptr<XDisplay> display_;
};

using Desktops = testing::Types<OpenboxDesktop, WestonDesktop>;
TYPED_TEST_SUITE(OnADesktop, Desktops);

TYPED_TEST(OnADesktop, ShowsTheChartFramedResizedAndMaximisedAndEndsWhenClosed) {
  const std::string data = this->folder_.Path() + "/lumivor.txt";
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, data);
  WindowRun run(*this->display_, Patience, {this->program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(this->display_->IsFramed(window));
  EXPECT_TRUE(this->display_->WaitForPicture(window, this->Chart({858, 457}, data), Patience));

  this->display_->Resize(window, 640, 360);  // a request the manager grants or refuses
  EXPECT_EQ(this->WaitForChartAtANewSize(window, {858, 457}, data), Size(640, 360));
  this->display_->AskManagerToMaximize(window);
  const Size maximised = this->WaitForChartAtANewSize(window, {640, 360}, data);
  EXPECT_GT(maximised.first, 858);
  EXPECT_GT(maximised.second, 457);
  EXPECT_EQ(run.Close(window), 0);
}

TYPED_TEST(OnADesktop, CtrlRShowsTheReportsReadableChartAtTheScreensScaleAndAtTheSizeTheManagerGives) {
  const std::string data = this->folder_.Path() + "/lumivor.txt";
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, data);
  for (const ReadableChartCase& shown : ReadableChartCases) {
    SCOPED_TRACE(shown.name);
    const std::string scale = "--scale=" + std::to_string(shown.scale);
    const std::string readable = scale + " --style=readable";
    const Size designed{858 * shown.scale, 457 * shown.scale};
    WindowRun run(*this->display_, Patience, {"env", "LUMIVOR_SCALE=" + std::to_string(shown.scale), this->program_});
    const Window window = run.WaitForWindow(MainCaption);
    ASSERT_NE(window, 0u) << "no main window";
    ASSERT_TRUE(this->display_->WaitForPicture(window, this->Chart(designed, data, scale), Patience));
    this->display_->PressKey(window, "r", ControlMask);
    EXPECT_TRUE(this->display_->WaitForPicture(window, this->Chart(designed, data, readable), Patience))
        << "at the first size";
    this->display_->Resize(window, shown.width, shown.height);
    EXPECT_EQ(this->WaitForChartAtANewSize(window, designed, data, readable), Size(shown.width, shown.height));
    EXPECT_EQ(run.Close(window), 0);
  }
}

// A size and a close asked of the window manager, as pagers and task bars ask; weston's X
// window manager takes neither.
using OnOpenbox = OnADesktop<OpenboxDesktop>;

TEST_F(OnOpenbox, RedrawsTheChartAtTheSizeAPagerAsksForAndEndsWhenAPagerClosesIt) {
  const std::string data = folder_.Path() + "/lumivor.txt";
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, data);
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  ASSERT_TRUE(display_->WaitForPicture(window, Chart({858, 457}, data), Patience));

  display_->AskManagerToResize(window, 640, 360);
  EXPECT_EQ(WaitForChartAtANewSize(window, {858, 457}, data), Size(640, 360));

  display_->AskManagerToClose(window);
  EXPECT_EQ(run.WaitForExit(Patience), 0);
}

TYPED_TEST(OnADesktop, ShowsTheChartOfAFileDroppedOnTheFramedWindow) {
  this->folder_.Write("lumivor.txt", ThreeParts);
  const std::string dropped = this->folder_.Write("dropped.txt", TwoParts);
  WindowRun run(*this->display_, Patience, {this->program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  ASSERT_TRUE(
      this->display_->WaitForPicture(window, this->Chart({858, 457}, this->folder_.Path() + "/lumivor.txt"), Patience));
  const std::string uri = "file://" + this->folder_.Path() + "/dropped.txt";
  ASSERT_TRUE(this->display_->DropUriList(window, uri + "\r\n", Patience)) << "the drop was refused";
  EXPECT_TRUE(this->display_->WaitForPicture(window, this->Chart({858, 457}, dropped), Patience));
  EXPECT_EQ(run.Close(window), 0);
}

TYPED_TEST(OnADesktop, TheBoxOfAMissingDataFileClosesWithEnterAndTheProgramEnds) {
  WindowRun run(*this->display_, Patience, {this->program_});
  const Window box = run.WaitForWindow(ErrorCaption);
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_EQ(run.CloseBoxAndEnd(box), 0);
}

}  // namespace
