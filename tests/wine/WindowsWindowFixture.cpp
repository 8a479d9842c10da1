/*
 * Prepares each test of the Windows program under Wine. SetUp copies the executable into a fresh
 * folder whose name holds a space and non-ASCII characters, and opens an X connection. The helpers
 * then write or replace the data file beside that copy, render the expected chart with the report
 * program into a PNG, and wait for the main window to show exactly that picture. SetUp must run
 * before any of them, since they use folder_ and display_.
 */
#include "WindowsWindowFixture.h"

#include <filesystem>
#include <stdexcept>

#include "WindowTestTexts.h"
#include "WineRun.h"

void WindowsWindow::SetUp() {
  folder_ = scratch_.Path() + "/Мой Lumivor";
  std::filesystem::create_directory(folder_);
  program_ = folder_ + "/lumivor.exe";
  std::filesystem::copy_file(WindowsPrograms() + "/lumivor.exe", program_);
  display_ = std::make_unique<XDisplay>();
}

Picture WindowsWindow::ReportChart(int width, int height, const std::string& dataFile,
                                   const std::vector<std::string>& options) const {
  const std::string png = expected_.Path() + "/отчёт.png";
  // An empty dataFile means the data file beside the copied program.
  const std::string data = dataFile.empty() ? folder_ + "/lumivor.txt" : dataFile;
  std::vector<std::string> command{"wine", WindowsPrograms() + "/lumivor-report.exe", "--size",
                                   std::to_string(width) + "x" + std::to_string(height)};
  command.insert(command.end(), options.begin(), options.end());
  command.insert(command.end(), {"--png", WindowsPath(png), WindowsPath(data)});
  const Output report = RunCapturing(command);
  // A failed report throws, so the test never compares against a PNG that is missing or left from
  // before.
  if (report.status != 0) {
    throw std::runtime_error("lumivor-report.exe failed with status " + std::to_string(report.status));
  }
  return ReadPng(png);
}

Picture WindowsWindow::ReportChartOf(const std::string& content) const {
  return ReportChart(858, 457, expected_.Write("ожидаемое.txt", content));
}

void WindowsWindow::Rewrite(const std::string& content) const { scratch_.Write("Мой Lumivor/lumivor.txt", content); }

void WindowsWindow::Replace(const std::string& content) const {
  // Written beside the target and renamed over it, so the program finds the whole new file in one
  // step rather than a file being rewritten in place, as Rewrite does.
  std::filesystem::rename(scratch_.Write("Мой Lumivor/lumivor.txt.new", content), folder_ + "/lumivor.txt");
}

Window WindowsWindow::WaitForChart(const Picture& expected) const {
  const Window window = display_->WaitForWindow(MainCaption, Patience);
  // Gives 0 both when no main window appears and when it never shows the expected picture within
  // Patience.
  return window != 0 && display_->WaitForPicture(window, expected, Patience) ? window : 0;
}

void WindowsWindow::ExpectTheDataErrorBoxAndTheEnd(WindowRun& run) const {
  const Window box = run.WaitForWindow(ErrorCaption);
  ASSERT_NE(box, 0u) << "no message box";
  // A wait of 0 seconds checks at once: the main window must not be showing while the box is still
  // open.
  EXPECT_EQ(display_->WaitForWindow(MainCaption, 0), 0u) << "the main window came before the box was closed";
  EXPECT_EQ(run.CloseBoxAndEnd(box), 0);
}
