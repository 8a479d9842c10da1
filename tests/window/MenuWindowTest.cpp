/*
 * Drives the real program on an Xvfb display started once per suite. Each test copies the program
 * and the sample data into a scratch folder, gives the program a scratch home with FLTK
 * preferences and starts it through Start. It then sends clicks and keys to the window and
 * compares the window's pictures, the clipboard and the saved files with what the report tool
 * produces from the same data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "ReportChart.h"
#include "TestFiles.h"
#include "WaitForText.h"
#include "WindowRun.h"
#include "WindowTestTexts.h"
#include "XDisplay.h"
#include "XvfbServer.h"

namespace {

constexpr double Patience = 15;  // seconds; a loaded machine may be slow to start X clients
// Title used to find the window that F1 opens.
const std::string ExplanationTitle = "Алгоритм 1";

// What a command prints on its standard output.
std::string OutputOf(const std::string& command) {
  // Stays empty when the command cannot be started.
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  // Appends in chunks of up to 4096 bytes until fread returns 0.
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
  pclose(pipe);
  return output;
}

// timeout bounds an xclip that hangs and stderr is discarded, so an empty or failed read gives an
// empty text that WaitForText simply asks for again.
std::string Clipboard() { return OutputOf("timeout 5 xclip -o -selection clipboard 2>/dev/null"); }

// The window's context menu and keys, in an English locale, with FLTK's own file chooser:
// the program's home holds FLTK's preferences, which turn GTK's dialog off.
class MenuWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set before any program starts, so every program launched from the tests inherits the UTF-8
    // locale.
    setenv("LC_ALL", "C.UTF-8", 1);
    server_ = std::make_unique<XvfbServer>();
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    program_ = folder_.Path() + "/lumivor";
    std::filesystem::copy_file(LUMIVOR_PROGRAM, program_);
    std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, data_);
    // The folders have to exist first, since Write only opens a file inside them.
    std::filesystem::create_directories(home_.Path() + "/.fltk/fltk.org");
    home_.Write(".fltk/fltk.org/fltk.prefs",
                "; FLTK preferences file format 1.0\n; vendor: fltk.org\n; application: fltk\n\n[.]\n\n"
                "[./options]\nFNFCUsesGTK:0\n");
    display_ = std::make_unique<XDisplay>();
  }

  // The program with its home, started and its window shown; `environment` such as
  // "LUMIVOR_SCALE=2".
  std::unique_ptr<WindowRun> Start(const std::string& environment = "LUMIVOR_SCALE=1") {
    // HOME points at the scratch home so the program finds the preferences written in SetUp; the
    // default scale of 1 keeps the window at 858x457, the size Chart draws.
    auto run = std::make_unique<WindowRun>(
        *display_, Patience, std::vector<std::string>{"env", "HOME=" + home_.Path(), environment, program_});
    // Stays 0 when no main window shows up in time, which each test asserts against.
    window_ = run->WaitForWindow(MainCaption);
    return run;
  }
  std::string Report(const std::string& options, const std::string& data) const {
    // Options and data path are joined with spaces into one shell command whose standard output is
    // returned.
    return OutputOf(std::string(LUMIVOR_REPORT) + " " + options + " " + data);
  }
  Picture Chart(const std::string& options = "", const std::string& data = "") const {
    // An empty data argument means the sample file copied in SetUp.
    return ReportChart(data.empty() ? data_ : data, 858, 457, expected_.Path() + "/report.png", options);
  }

  static inline std::unique_ptr<XvfbServer> server_;
  ScratchFolder folder_;
  ScratchFolder home_;
  ScratchFolder expected_;
  std::string program_;
  // Relies on folder_ being declared above, since members are initialised in declaration order.
  std::string data_ = folder_.Path() + "/lumivor.txt";
  std::unique_ptr<XDisplay> display_;
  Window window_ = 0;
};

TEST_F(MenuWindow, ARightClickShowsTheMenuEscapeRestoresTheChartAndCtrlWCloses) {
  const auto run = Start();
  ASSERT_NE(window_, 0u) << "no main window";
  const Picture chart = Chart();
  ASSERT_TRUE(display_->WaitForPicture(window_, chart, Patience));
  display_->RightClick(window_, 100, 100);
  // Bounded by Patience, 15 seconds.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(Patience));
  // Compares pixels only and waits while the window still shows the unchanged chart, that is,
  // until the menu covers part of it.
  while (display_->Capture(window_).pixels == chart.pixels && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_NE(display_->Capture(window_).pixels, chart.pixels) << "no menu over the chart";
  display_->PressKey(window_, "Escape");
  EXPECT_TRUE(display_->WaitForPicture(window_, chart, Patience));
  display_->PressKey(window_, "w", ControlMask);
  EXPECT_EQ(run->WaitForExit(Patience), 0);
}

TEST_F(MenuWindow, HighContrastChosenByKeysInTheMenuDrawsTheReportsHighContrastChart) {
  const auto run = Start();
  ASSERT_NE(window_, 0u) << "no main window";
  ASSERT_TRUE(display_->WaitForPicture(window_, Chart(), Patience));
  // Shift+F10 opens the context menu from the keyboard.
  display_->PressKey(window_, "F10", ShiftMask);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the menu takes the keys once it is up
  // The item five Down presses reach is expected to be high contrast, which the picture compared
  // below checks.
  for (int item = 0; item < 5; ++item) display_->PressKey(window_, "Down");
  display_->PressEnter(window_);
  EXPECT_TRUE(display_->WaitForPicture(window_, Chart("--contrast=high"), Patience));
  EXPECT_EQ(run->Close(window_), 0);
}

TEST_F(MenuWindow, CtrlCPutsTheReportsTsvOnTheClipboard) {
  const auto run = Start();
  ASSERT_NE(window_, 0u) << "no main window";
  // Waits until the picture stops changing, so the keys reach a window that has finished drawing.
  display_->WaitForSettledPicture(window_, Patience);
  display_->PressKey(window_, "c", ControlMask);
  const std::string tsv = Report("--tsv", data_);
  EXPECT_EQ(WaitForText(Clipboard, tsv, Patience), tsv);
  EXPECT_EQ(run->Close(window_), 0);
}

TEST_F(MenuWindow, F1ShowsTheExplanationWhichFollowsTheDataAndEscapeClosesIt) {
  const auto run = Start();
  ASSERT_NE(window_, 0u) << "no main window";
  display_->WaitForSettledPicture(window_, Patience);
  display_->PressKey(window_, "F1");
  const Window text = display_->WaitForWindow(ExplanationTitle, Patience);
  ASSERT_NE(text, 0u) << "no explanation window";
  EXPECT_EQ(display_->OwnerTitle(text), MainCaption);
  // Selects all and copies on each call, so every poll reads the window's current text.
  const auto shownText = [this, text] {
    display_->PressKey(text, "a", ControlMask);
    display_->PressKey(text, "c", ControlMask);
    return Clipboard();
  };
  const std::string explanation = Report("--explain", data_);
  EXPECT_EQ(WaitForText(shownText, explanation, Patience), explanation);

  // Saved from an editor above it, the file's new explanation stays below the editor.
  const Window editor = display_->ShowWindowOnTop();
  // Rewrites the data file the program is showing, as saving from the editor would.
  folder_.Write("lumivor.txt", ThreeParts);
  const std::string newExplanation = Report("--explain", data_);
  EXPECT_EQ(WaitForText(shownText, newExplanation, Patience), newExplanation);
  // The explanation window must refresh without being raised above the editor.
  EXPECT_TRUE(display_->IsAbove(editor, text)) << "the explanation window came up over the editor";

  display_->PressKey(text, "Escape");
  EXPECT_TRUE(display_->WaitUntilNoWindow(ExplanationTitle, Patience));
  EXPECT_EQ(run->Close(window_), 0);
}

TEST_F(MenuWindow, CtrlOShowsAndFollowsTheChosenFile) {
  const std::string other = folder_.Write("other.txt", ThreeParts);
  const auto run = Start();
  ASSERT_NE(window_, 0u) << "no main window";
  display_->WaitForSettledPicture(window_, Patience);
  display_->PressKey(window_, "o", ControlMask);
  ASSERT_TRUE(display_->ChooseInFileDialog("Open a data file", "other.txt", 0,
                                           Patience));  // the dialog opens in the data file's folder
  EXPECT_TRUE(display_->WaitForPicture(window_, Chart("", other), Patience));
  // The expected picture is made from a copy in expected_, so producing it does not touch the
  // folder the program watches.
  const Picture twoParts = ReportChart(expected_.Write("two.txt", TwoParts), 858, 457, expected_.Path() + "/two.png");
  // Changing the chosen file must redraw the window with its new contents.
  folder_.Write("other.txt", TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window_, twoParts, Patience));
  EXPECT_EQ(run->Close(window_), 0);
}

// The dialog proposes the data file's name with ".png" in its folder: Enter takes it, and the
// name ending in ".svg" instead writes SVG though the PNG filter is chosen.
TEST_F(MenuWindow, CtrlSSavesTheReportsPngAndSvgAtTheWindowsSizeAndScale) {
  // At scale 2 the window is 1716x914, twice 858x457.
  const auto run = Start("LUMIVOR_SCALE=2");
  ASSERT_NE(window_, 0u) << "no main window";
  display_->WaitForSettledPicture(window_, Patience);
  display_->PressKey(window_, "s", ControlMask);
  // An empty name keeps the proposed name, so the PNG lands as lumivor.png beside the data file.
  ASSERT_TRUE(display_->ChooseInFileDialog("Save the chart", "", 0, Patience));
  display_->PressKey(window_, "s", ControlMask);
  ASSERT_TRUE(display_->ChooseInFileDialog("Save the chart", "svg", 3, Patience));
  EXPECT_EQ(run->Close(window_), 0);

  const std::string report = std::string(LUMIVOR_REPORT) + " --size=1716x914 --scale=2 ";
  // The report tool must succeed before its output can be compared.
  ASSERT_EQ(std::system((report + "--png " + expected_.Path() + "/report.png " + data_ + " >/dev/null").c_str()), 0);
  ASSERT_EQ(std::system((report + "--svg " + expected_.Path() + "/report.svg " + data_ + " >/dev/null").c_str()), 0);
  // Compares the files byte for byte.
  EXPECT_EQ(FileContents(folder_.Path() + "/lumivor.png"), FileContents(expected_.Path() + "/report.png"));
  EXPECT_EQ(FileContents(folder_.Path() + "/lumivor.svg"), FileContents(expected_.Path() + "/report.svg"));
}

// Reuses MenuWindow's setup with one ReadableChartCase per instance.
class ReadableMenuWindow : public MenuWindow, public testing::WithParamInterface<ReadableChartCase> {};

TEST_P(ReadableMenuWindow, CtrlRShowsTheReportsReadableChartAtTheScreensScaleAndAfterAResize) {
  const ReadableChartCase& shown = GetParam();
  const std::string scale = "--scale=" + std::to_string(shown.scale);
  const std::string readable = scale + " --style=readable";
  const std::string png = expected_.Path() + "/report.png";
  // For scale 2 this is 1716 by 914.
  const int width = 858 * shown.scale, height = 457 * shown.scale;
  const auto run = Start("LUMIVOR_SCALE=" + std::to_string(shown.scale));
  ASSERT_NE(window_, 0u) << "no main window";
  ASSERT_TRUE(display_->WaitForPicture(window_, ReportChart(data_, width, height, png, scale), Patience));
  display_->PressKey(window_, "r", ControlMask);
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChart(data_, width, height, png, readable), Patience))
      << "at the first size";
  display_->Resize(window_, shown.width, shown.height);
  // After the resize the readable chart must be redrawn at the case's width and height.
  EXPECT_TRUE(display_->WaitForPicture(window_, ReportChart(data_, shown.width, shown.height, png, readable), Patience))
      << "resized";
  EXPECT_EQ(run->Close(window_), 0);
}

// ReadableChartCaseName gives each instance its name.
INSTANTIATE_TEST_SUITE_P(ScalesAndSizes, ReadableMenuWindow, testing::ValuesIn(ReadableChartCases),
                         ReadableChartCaseName);

}  // namespace
