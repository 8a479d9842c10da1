#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ScopedVariable.h"
#include "TestFiles.h"
#include "WaitForText.h"
#include "WindowRun.h"
#include "WindowTestTexts.h"
#include "WindowsWindowFixture.h"
#include "WineRun.h"
#include "WineScreenDpi.h"
#include "XDisplay.h"

namespace {

const std::string ExplanationTitle = "Алгоритм 1";  // the application's title, as the task bar's button has it

// The text on the Windows clipboard, as a Windows program reads it there.
std::string WindowsClipboard() { return RunCapturing({"wine", WindowsPrograms() + "/clipboard-text.exe"}).text; }

// A text control on Windows breaks its lines with CR LF, and so does a selection copied out
// of it.
std::string WithoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// The program in English, started on the sample beside it, its chart shown at the scale of
// the screen.
class WindowsMenu : public WindowsWindow {
 protected:
  explicit WindowsMenu(int scale = 1) : scale_(scale) {}

  void SetUp() override {
    WindowsWindow::SetUp();
    data_ = folder_ + "/lumivor.txt";
    std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, data_);
    chart_ = ReportChart(858 * scale_, 457 * scale_, "", {"--scale", std::to_string(scale_)});
    run_ = std::make_unique<WindowRun>(*display_, Patience, std::vector<std::string>{"wine", program_});
    window_ = WaitForChart(chart_);
    ASSERT_NE(window_, 0u) << "no main window with the sample's chart";
  }
  void TearDown() override {
    if (window_ != 0) {
      EXPECT_EQ(run_->Close(window_), 0);
    }
  }

  // What lumivor-report.exe prints with the option for the data file.
  std::string Report(const std::string& option) const {
    return RunCapturing({"wine", WindowsPrograms() + "/lumivor-report.exe", option, WindowsPath(data_)}).text;
  }
  // The explanation window, which the main window owns.
  Window WaitForExplanation(double seconds) const {
    return display_->WaitForOwnedWindow(ExplanationTitle, window_, seconds);
  }

  // What lumivor-report.exe writes in the format ("png", "svg") for the window at its
  // designed size and scale.
  std::string ReportFile(const std::string& format) const {
    const std::string file = expected_.Path() + "/report." + format;
    const Output report =
        RunCapturing({"wine", WindowsPrograms() + "/lumivor-report.exe",
                      "--size=" + std::to_string(858 * scale_) + "x" + std::to_string(457 * scale_),
                      "--scale=" + std::to_string(scale_), "--" + format, WindowsPath(file), WindowsPath(data_)});
    return report.status == 0 ? FileContents(file) : "lumivor-report.exe failed";
  }

  const int scale_;
  ScopedVariable english_{"LC_ALL", "C.UTF-8"};  // for the program and the report alike
  std::string data_;
  Picture chart_;
  std::unique_ptr<WindowRun> run_;
  Window window_ = 0;
};

TEST_F(WindowsMenu, ARightClickOrTheMenuKeyShowsTheMenuEscapeRestoresTheChartExactlyAndCtrlWCloses) {
  const std::pair<const char*, std::function<void()>> openings[] = {
      {"right click", [this] { display_->RightClick(window_, 100, 100); }},
      {"Menu key", [this] { display_->PressKey(window_, "Menu"); }},
  };
  for (const auto& [opening, open] : openings) {
    open();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(Patience));
    while (display_->Capture(window_).pixels == chart_.pixels && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(display_->Capture(window_).pixels, chart_.pixels) << "no menu over the chart after a " << opening;
    display_->PressKey(window_, "Escape");
    EXPECT_TRUE(display_->WaitForPicture(window_, chart_, Patience))
        << "the chart is not as before after a " << opening;
  }
  display_->PressKey(window_, "w", ControlMask);
  EXPECT_EQ(run_->WaitForExit(Patience), 0);
  window_ = 0;  // closed
}

TEST_F(WindowsMenu, HighContrastChosenInTheMenuOpenedByShiftF10DrawsTheReportsHighContrastChart) {
  display_->PressKey(window_, "F10", ShiftMask);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the menu takes the keys once it is up
  for (int item = 0; item < 5; ++item) display_->PressKey(window_, "Down");
  display_->PressEnter(window_);
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChart(858, 457, "", {"--contrast=high"}), Patience));
}

TEST_F(WindowsMenu, CtrlCPutsExactlyTheReportsTsvOnTheWindowsClipboard) {
  display_->PressKey(window_, "c", ControlMask);
  const std::string tsv = Report("--tsv");
  EXPECT_EQ(WaitForText(WindowsClipboard, tsv, Patience), tsv);
}

TEST_F(WindowsMenu, F1ShowsTheReportsExplanationWhichFollowsTheDataAndEscapeClosesIt) {
  display_->PressKey(window_, "F1");
  const Window text = WaitForExplanation(Patience);
  ASSERT_NE(text, 0u) << "no explanation window owned by the main window";
  const auto shownText = [this, text] {
    display_->PressKey(text, "a", ControlMask);
    display_->PressKey(text, "c", ControlMask);
    return WithoutCarriageReturns(WindowsClipboard());
  };
  const std::string explanation = Report("--explain");
  EXPECT_EQ(WaitForText(shownText, explanation, Patience), explanation);

  Rewrite(ThreeParts);
  const std::string newExplanation = Report("--explain");
  EXPECT_EQ(WaitForText(shownText, newExplanation, Patience), newExplanation);

  display_->PressKey(text, "Escape");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(Patience));
  while (WaitForExplanation(0) != 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(WaitForExplanation(0), 0u) << "Escape did not close the explanation window";
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChartOf(ThreeParts), Patience)) << "not uncovered";
}

TEST_F(WindowsMenu, CtrlOShowsAndFollowsTheChosenFile) {
  const std::string other = scratch_.Write("Мой Lumivor/other.txt", ThreeParts);
  display_->PressKey(window_, "o", ControlMask);
  // The dialog opens in the data file's folder with its name.
  ASSERT_TRUE(display_->ChooseInFileDialog("Open a data file", "other.txt",
                                           static_cast<int>(std::string("lumivor.txt").size()), Patience));
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChart(858, 457, other), Patience)) << "not the chosen file";
  scratch_.Write("Мой Lumivor/other.txt", TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChartOf(TwoParts), Patience))
      << "the chosen file is not followed";
}

// The dialog proposes the data file's name with ".png" in its folder: Enter takes it, and the
// name ending in ".svg" instead writes SVG though the PNG filter is chosen.
TEST_F(WindowsMenu, CtrlSSavesTheReportsPngAndSvgAtTheWindowsSize) {
  display_->PressKey(window_, "s", ControlMask);
  ASSERT_TRUE(display_->ChooseInFileDialog("Save the chart", "", 0, Patience));
  display_->PressKey(window_, "s", ControlMask);
  ASSERT_TRUE(display_->ChooseInFileDialog("Save the chart", "svg", 3, Patience));

  EXPECT_EQ(FileContents(folder_ + "/lumivor.png"), ReportFile("png"));
  EXPECT_EQ(FileContents(folder_ + "/lumivor.svg"), ReportFile("svg"));
}

// The same program on a screen of 192 dpi: its client area is 1716 × 914.
class WindowsMenuAt192Dpi : public WindowsMenu {
 protected:
  WindowsMenuAt192Dpi() : WindowsMenu(2) {}
  WineScreenDpi dpi_{192};
};

TEST_F(WindowsMenuAt192Dpi, CtrlSSavesTheReportsPngAtScaleTwoAndTheExplanationWindowIsTwiceAsLarge) {
  display_->PressKey(window_, "s", ControlMask);
  ASSERT_TRUE(display_->ChooseInFileDialog("Save the chart", "", 0, Patience));
  EXPECT_EQ(FileContents(folder_ + "/lumivor.png"), ReportFile("png"));

  display_->PressKey(window_, "F1");
  const Window text = WaitForExplanation(Patience);
  ASSERT_NE(text, 0u) << "no explanation window owned by the main window";
  EXPECT_EQ(display_->Size(text), std::make_pair(2000, 1200)) << "not 1000 x 600 at twice the scale";
}

// The program on a screen of 96 dpi times the case's scale.
class WindowsReadableChart : public WindowsMenu, public testing::WithParamInterface<ReadableChartCase> {
 protected:
  WindowsReadableChart() : WindowsMenu(GetParam().scale) {}
  WineScreenDpi dpi_{96 * GetParam().scale};
};

TEST_P(WindowsReadableChart, CtrlRShowsTheReportsReadableChartAtTheScreensScaleAndAfterAResize) {
  const ReadableChartCase& shown = GetParam();
  const std::vector<std::string> readable = {"--scale", std::to_string(scale_), "--style=readable"};
  display_->PressKey(window_, "r", ControlMask);
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChart(858 * scale_, 457 * scale_, "", readable), Patience))
      << "at the first size";
  display_->Resize(window_, shown.width, shown.height);
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChart(shown.width, shown.height, "", readable), Patience))
      << "resized";
}

INSTANTIATE_TEST_SUITE_P(ScalesAndSizes, WindowsReadableChart, testing::ValuesIn(ReadableChartCases),
                         ReadableChartCaseName);

}  // namespace
