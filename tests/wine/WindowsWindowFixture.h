#pragma once
// What the tests of lumivor.exe's real window under Wine share: the program in a folder of
// its own, the test's connection to the X server Wine draws on, and the charts that
// lumivor-report.exe draws to hold the window to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Picture.h"
#include "TestFiles.h"
#include "WindowRun.h"
#include "XDisplay.h"

constexpr double Patience = 30;  // seconds; Wine may be slow to start a program on a loaded machine

// lumivor.exe copied into a folder whose name holds Cyrillic letters and a space, as
// "C:\Users\Мария\Мой Lumivor\" would, so that its data file lies beside it there.
class WindowsWindow : public testing::Test {
 protected:
  void SetUp() override;

  // The chart as lumivor-report.exe draws it at this size from the same data file, or from
  // `dataFile`, with `options` such as "--scale=2".
  Picture ReportChart(int width, int height, const std::string& dataFile = "",
                      const std::vector<std::string>& options = {}) const;
  // The chart of a data file holding `content`, at the designed size.
  Picture ReportChartOf(const std::string& content) const;

  // Writes the data file beside the program in place, as Notepad saves.
  void Rewrite(const std::string& content) const;
  // Writes a new file and renames it over the data file, as editors that save safely do.
  void Replace(const std::string& content) const;

  // The main window of the program once it shows `expected`; 0 when it does not.
  Window WaitForChart(const Picture& expected) const;

  // The box of bad data comes first, Enter closes it, and the program ends with 0.
  void ExpectTheDataErrorBoxAndTheEnd(WindowRun& run) const;

  ScratchFolder scratch_;
  ScratchFolder expected_;
  std::string folder_;
  std::string program_;
  std::unique_ptr<XDisplay> display_;
};
