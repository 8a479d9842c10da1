#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ProgramRun.h"
#include "TestFiles.h"
#include "WineRun.h"
#include "XDisplay.h"

namespace {

const std::string MainCaption = "Минимизация времени обработки - алгоритм 1";
const std::string ErrorCaption = "Ошибка в исходных данных";
constexpr double Patience = 30;  // seconds; Wine may be slow to start a program on a loaded machine

// lumivor.exe copied into a folder whose name holds Cyrillic letters and a space, as
// "C:\Users\Мария\Мой Lumivor\" would, so that its data file lies beside it there.
class WindowsWindow : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.Path() + "/Мой Lumivor";
    std::filesystem::create_directory(folder_);
    program_ = folder_ + "/lumivor.exe";
    std::filesystem::copy_file(WindowsPrograms() + "/lumivor.exe", program_);
    display_ = std::make_unique<XDisplay>();
  }

  // The chart as lumivor-report.exe draws it at this size from the same data file.
  Picture ReportChart(int width, int height) const {
    const std::string png = folder_ + "/отчёт.png";
    const Output report = RunCapturing({"wine", WindowsPrograms() + "/lumivor-report.exe", "--size",
                               std::to_string(width) + "x" + std::to_string(height), "--png", WindowsPath(png),
                               WindowsPath(folder_ + "/lumivor.txt")});
    if (report.status != 0) throw std::runtime_error("lumivor-report.exe failed with status " + std::to_string(report.status));
    return ReadPng(png);
  }

  ScratchFolder scratch_;
  std::string folder_;
  std::string program_;
  std::unique_ptr<XDisplay> display_;
};

TEST_F(WindowsWindow, ShowsTheReportsChartAtEverySizeAndEndsWhenClosed) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_ + "/lumivor.txt");
  ProgramRun run({"wine", program_});
  const Window window = display_->WaitForWindow(MainCaption, Patience);
  ASSERT_NE(window, 0u) << "no main window";
  const Picture designed = ReportChart(858, 457);
  EXPECT_TRUE(display_->WaitForPicture(window, designed, Patience)) << "not the report's chart at 858 x 457";
  EXPECT_EQ(display_->OwnerTitle(window), "Алгоритм 1") << "the task bar shows the application's title";

  display_->Resize(window, 640, 360);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(640, 360), Patience)) << "not the report's chart at 640 x 360";

  display_->RequestClose(window);
  EXPECT_EQ(run.WaitForExit(Patience), 0);
}

class WindowsDataErrorBox : public WindowsWindow, public testing::WithParamInterface<const char*> {};

TEST_P(WindowsDataErrorBox, ComesBeforeAnyMainWindowClosesWithEnterAndTheProgramEnds) {
  if (GetParam() != nullptr) scratch_.Write("Мой Lumivor/lumivor.txt", GetParam());
  ProgramRun run({"wine", program_});
  const Window box = display_->WaitForWindow(ErrorCaption, Patience);
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_EQ(display_->WaitForWindow(MainCaption, 0), 0u) << "the main window came before the box was closed";
  display_->PressEnter(box);
  EXPECT_EQ(run.WaitForExit(Patience), 0);
}

INSTANTIATE_TEST_SUITE_P(NoFileOrBadFile, WindowsDataErrorBox, testing::Values(nullptr, "1 2 3 4 5 6 7 8 9 10\n"));

}  // namespace
