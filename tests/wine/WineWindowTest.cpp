/*
 * Runs lumivor.exe under Wine on an X display through the WindowsWindow fixture. Each window test
 * starts the program with WindowRun and waits for its window. It then compares captured pictures
 * with charts drawn by ReportChart, and closes the window expecting exit status 0. Derived
 * fixtures add a 192-dpi screen or a program already showing a three-part chart. The last test
 * runs the program without a display and checks its standard output and errors separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "WindowRun.h"
#include "WindowTestTexts.h"
#include "WindowsWindowFixture.h"
#include "WineRun.h"
#include "WineScreenDpi.h"
#include "XDisplay.h"
#include "app/CommandLine.h"

namespace {

TEST_F(WindowsWindow, ShowsTheReportsChartAtEverySizeAndEndsWhenClosed) {
  // The sample data is copied beside the program as lumivor.txt, so it is read without any file
  // being named.
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_ + "/lumivor.txt");
  WindowRun run(*display_, Patience, {"wine", program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  const Picture designed = ReportChart(858, 457);
  EXPECT_TRUE(display_->WaitForPicture(window, designed, Patience)) << "not the report's chart at 858 x 457";
  EXPECT_EQ(display_->OwnerTitle(window), "Алгоритм 1") << "the task bar shows the application's title";

  // The chart must be redrawn for the new size, not scaled from the old picture.
  display_->Resize(window, 640, 360);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(640, 360), Patience))
      << "not the report's chart at 640 x 360";

  // Closing the main window must end the program with status 0.
  EXPECT_EQ(run.Close(window), 0);
}

// A screen of 192 dpi.
class WindowsDenseScreen : public WindowsWindow {
 protected:
  // The member is constructed with the fixture, before gtest calls SetUp and before any test
  // starts wine, and is destroyed after TearDown, so LogPixels is set for the program's whole run.
  WineScreenDpi dpi_{192};
};

TEST_F(WindowsDenseScreen, ShowsTheChartInBlocksOfTwoAtTwiceTheDesignedSizeAndAtEverySize) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_ + "/lumivor.txt");
  WindowRun run(*display_, Patience, {"wine", program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  // Twice the designed size: 858 * 2 = 1716 and 457 * 2 = 914.
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(1716, 914, "", {"--scale", "2"}), Patience))
      << "not the report's chart at --scale 2 --size 1716x914";

  // 1281 = 2 * 640 + 1 and 721 = 2 * 360 + 1, so blocks of two leave a single column and row at
  // the edges.
  display_->Resize(window, 1281, 721);  // an odd column and row at the edges
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(1281, 721, "", {"--scale", "2"}), Patience))
      << "not the report's chart at --scale 2 --size 1281x721";

  EXPECT_EQ(run.Close(window), 0);
}

class WindowsDataErrorBox : public WindowsWindow, public testing::WithParamInterface<DataErrorCase> {};

TEST_P(WindowsDataErrorBox, ComesBeforeAnyMainWindowClosesWithEnterAndTheProgramEnds) {
  // A case without content writes no file, so the program finds no data file at all.
  if (GetParam().content) scratch_.Write("Мой Lumivor/lumivor.txt", *GetParam().content);
  WindowRun run(*display_, Patience, {"wine", program_});
  ExpectTheDataErrorBoxAndTheEnd(run);
}

INSTANTIATE_TEST_SUITE_P(NoFileOrBadFile, WindowsDataErrorBox, testing::ValuesIn(DataErrorCases), DataErrorCaseName);

// Named on the command line, in a folder of Cyrillic letters and spaces, with no data file
// beside the program.
TEST_F(WindowsWindow, ShowsTheChartOfTheFileNamedOnItsCommandLine) {
  // A folder name with Cyrillic letters and a space checks that WindowsPath and the program keep
  // such names intact.
  std::filesystem::create_directory(scratch_.Path() + "/Мои данные");
  const std::string data = scratch_.Write("Мои данные/времена деталей.txt", ThreeParts);
  const Picture expected = ReportChart(858, 457, data);
  WindowRun run(*display_, Patience, {"wine", program_, WindowsPath(data)});
  // WaitForChart gives 0 when no window shows the expected chart.
  const Window window = WaitForChart(expected);
  ASSERT_NE(window, 0u) << "no main window with the file's chart";
  EXPECT_EQ(run.Close(window), 0);
}

TEST_F(WindowsWindow, AMissingFileNamedOnItsCommandLineShowsTheNotFoundBoxAndTheProgramEnds) {
  // The program must ignore this file, because a file is named on its command line.
  Rewrite(TwoParts);  // beside the program, and not to be read
  WindowRun run(*display_, Patience, {"wine", program_, WindowsPath(folder_ + "/нет такого.txt")});
  ExpectTheDataErrorBoxAndTheEnd(run);
}

// Named on the command line, a job table is drawn as lumivor-report.exe draws it, in the
// readable design, and followed as a data file of parts is.
TEST_F(WindowsWindow, ShowsTheReportsChartOfAJobTableAndFollowsItsEdits) {
  const std::string table = folder_ + "/семь работ.tsv";
  std::filesystem::copy_file(LUMIVOR_SEVEN_JOBS, table);
  // The edited table is written under expected_ only to draw the expected chart, not where the
  // program looks.
  const std::string edited = WithAnotherJob(FileContents(table));
  const Picture sevenJobs = ReportChart(858, 457, table);
  const Picture eightJobs = ReportChart(858, 457, expected_.Write("изменённая.tsv", edited));
  // If both charts were equal, the later wait could pass without the program following the edit.
  ASSERT_FALSE(sevenJobs == eightJobs) << "the edit changes nothing of the chart";
  WindowRun run(*display_, Patience, {"wine", program_, WindowsPath(table)});
  const Window window = WaitForChart(sevenJobs);
  ASSERT_NE(window, 0u) << "no main window with the table's chart";

  // Overwrites the followed table with the eight-job text.
  scratch_.Write("Мой Lumivor/семь работ.tsv", edited);
  EXPECT_TRUE(display_->WaitForPicture(window, eightJobs, Patience)) << "not the report's chart of the edited table";
  EXPECT_EQ(run.Close(window), 0);
}

// The program started on a data file beside it with three parts, its chart shown.
class WindowsFollowing : public WindowsWindow {
 protected:
  // The data file is written after the base SetUp and before the program starts, so the first
  // chart is the three-part one.
  void SetUp() override {
    WindowsWindow::SetUp();
    Rewrite(ThreeParts);
    threeParts_ = ReportChartOf(ThreeParts);
    twoParts_ = ReportChartOf(TwoParts);
    run_ = std::make_unique<WindowRun>(*display_, Patience, std::vector<std::string>{"wine", program_});
    window_ = WaitForChart(threeParts_);
    // If this fails, window_ stays 0 and TearDown skips Close.
    ASSERT_NE(window_, 0u) << "no main window with the file's chart";
  }
  void TearDown() override {
    // Only a window that was found can be closed, and its status checked.
    if (window_ != 0) {
      EXPECT_EQ(run_->Close(window_), 0);
    }
  }

  Picture threeParts_, twoParts_;
  std::unique_ptr<WindowRun> run_;
  Window window_ = 0;
};

TEST_F(WindowsFollowing, FollowsItsDataFileWrittenInPlaceOrReplacedAndKeepsTheLastGoodChartAfterABadOne) {
  Rewrite(TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window_, twoParts_, Patience)) << "written in place";
  Replace(ThreeParts);
  EXPECT_TRUE(display_->WaitForPicture(window_, threeParts_, Patience)) << "replaced by a rename";

  // TenParts is a file the program rejects with an error box.
  Replace(TenParts);
  const Window box = run_->WaitForWindow(ErrorCaption);
  ASSERT_NE(box, 0u) << "no message box";
  // Enter dismisses the box, after which the chart must still be the last good one.
  display_->PressEnter(box);
  EXPECT_TRUE(display_->WaitUntilNoWindow(ErrorCaption, Patience));
  EXPECT_TRUE(display_->WaitForPicture(window_, threeParts_, Patience)) << "the last good chart is gone";
  // Another file of the folder changing is no change of the data file: no second box.
  scratch_.Write("Мой Lumivor/другой.txt", TenParts);
  // A short wait, since no box is expected at all.
  EXPECT_EQ(display_->WaitForWindow(ErrorCaption, 1), 0u) << "a box for another file";
  // nullopt from a zero wait means the program is still running.
  EXPECT_EQ(run_->WaitForExit(0), std::nullopt) << "the program ended";

  Rewrite(TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window_, twoParts_, Patience)) << "a good file after the bad one";
}

TEST_F(WindowsFollowing, AFileThatDisappearsKeepsTheChartUntilItIsBack) {
  // A removed file brings no box and leaves the chart as it was.
  std::filesystem::remove(folder_ + "/lumivor.txt");
  EXPECT_EQ(display_->WaitForWindow(ErrorCaption, 1), 0u) << "a box for a file that is away";
  EXPECT_EQ(display_->Capture(window_), threeParts_);
  Replace(TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window_, twoParts_, Patience));
}

// Wine turns an X drop of files on a window that accepts them into WM_DROPFILES.
TEST_F(WindowsFollowing, AFileDroppedOnTheWindowIsShownAndFollowedInPlaceOfTheDataFile) {
  scratch_.Write("Мой Lumivor/dropped times.txt", TwoParts);
  // The path is percent-encoded, as a file URI needs for non-ASCII letters and spaces.
  const std::string uri = "file://" + scratch_.Path() + "/%D0%9C%D0%BE%D0%B9%20Lumivor/dropped%20times.txt";
  // CR LF ends each entry of a URI list.
  ASSERT_TRUE(display_->DropUriList(window_, uri + "\r\n", Patience)) << "the drop was refused";
  EXPECT_TRUE(display_->WaitForPicture(window_, twoParts_, Patience)) << "not the dropped file's chart";

  scratch_.Write("Мой Lumivor/dropped times.txt", ThreeParts);
  EXPECT_TRUE(display_->WaitForPicture(window_, threeParts_, Patience)) << "the dropped file is not followed";
  Rewrite(TwoParts);  // the file beside the program is followed no more
  // With the dropped file followed instead, the two-part chart must not appear within this short
  // wait.
  EXPECT_FALSE(display_->WaitForPicture(window_, twoParts_, 2));
}

// The exit status and the exact standard output and error bytes expected for one set of arguments.
struct CommandLineCase {
  std::vector<std::string> arguments;
  int status;
  std::string output, errors;
};

// The command lines lumivor.exe answers without a window, with the display taken away: the
// same bytes as the Linux program's.
TEST(WindowsCommandLine, IsAnsweredOnStandardOutputOrErrorWithItsExitStatus) {
  const CommandLineCase cases[] = {
      {{"--version"}, 0, std::string("lumivor ") + LUMIVOR_VERSION + "\n", ""},
      {{"--help"}, 0, ProgramUsage, ""},
      {{"--bogus"}, 2, "", "lumivor: unknown option --bogus (see 'lumivor --help')\n"},
      {{"a.txt", "б в.txt"}, 2, "", "lumivor: only one FILE may be given, not also б в.txt (see 'lumivor --help')\n"},
  };
  for (const CommandLineCase& given : cases) {
    // Without DISPLAY, the program cannot open a window, so it must answer on the command line
    // alone.
    std::vector<std::string> command{"env", "-u", "DISPLAY", "wine", WindowsPrograms() + "/lumivor.exe"};
    command.insert(command.end(), given.arguments.begin(), given.arguments.end());
    const Output output = RunCapturing(command);
    // The first argument names the failing case in the message.
    EXPECT_EQ(output.status, given.status) << given.arguments.front();
    EXPECT_EQ(output.text, given.output) << given.arguments.front();
    // The redirections apply left to right: errors go to the captured output first, then standard
    // output goes to /dev/null, so only the errors are captured. The trailing "sh" becomes $0, so
    // "$@" is exactly the command.
    std::vector<std::string> errorsOnly{"sh", "-c", "\"$@\" 2>&1 >/dev/null", "sh"};
    errorsOnly.insert(errorsOnly.end(), command.begin(), command.end());
    EXPECT_EQ(RunCapturing(errorsOnly).text, given.errors) << given.arguments.front();
  }
}

}  // namespace
