#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ReportChart.h"
#include "TestFiles.h"
#include "WindowRun.h"
#include "WindowTestTexts.h"
#include "XDisplay.h"
#include "XvfbServer.h"

namespace {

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

  // The chart of the data file beside the program, or of `dataFile`, as lumivor-report draws it.
  Picture ReportChart(int width, int height, const std::string& dataFile = "") const {
    const std::string data = dataFile.empty() ? folder_.Path() + "/lumivor.txt" : dataFile;
    return ::ReportChart(data, width, height, folder_.Path() + "/report.png");
  }
  // The chart of a data file holding `content`, at the designed size.
  Picture ReportChartOf(const std::string& content) const {
    return ReportChart(858, 457, expected_.Write("expected.txt", content));
  }

  // Writes the data file beside the program in place, as most programs save.
  void Rewrite(const std::string& content) const { folder_.Write("lumivor.txt", content); }
  // Writes a new file and renames it over the data file, as editors that save safely do.
  void Replace(const std::string& content) const {
    std::filesystem::rename(folder_.Write("lumivor.txt.new", content), folder_.Path() + "/lumivor.txt");
  }

  static inline std::unique_ptr<XvfbServer> server_;
  ScratchFolder folder_;
  ScratchFolder expected_;
  std::string program_;
  std::unique_ptr<XDisplay> display_;
};

TEST_F(RealWindow, ShowsTheReportsChartAtEverySizeAndEndsWhenClosed) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457), Patience));
  EXPECT_EQ(display_->OldStyleTitle(window), MainCaption);
  EXPECT_EQ(display_->OldStyleIconTitle(window), "Алгоритм 1");

  display_->Resize(window, 640, 360);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(640, 360), Patience));

  EXPECT_EQ(run.Close(window), 0);
}

TEST_F(RealWindow, AWholeRunWithTenReloadsUnderValgrindLosesNoMemoryAndMakesNoError) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  constexpr double ValgrindPatience = 120;
  const Picture threeParts = ReportChartOf(ThreeParts);
  const Picture twoParts = ReportChartOf(TwoParts);
  WindowRun run(*display_, ValgrindPatience,
                {"valgrind", "--quiet", "--leak-check=full", "--errors-for-leak-kinds=definite,indirect",
                 "--error-exitcode=99", std::string("--suppressions=") + LUMIVOR_VALGRIND_SUPPRESSIONS, program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457), ValgrindPatience));
  display_->Resize(window, 640, 360);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(640, 360), ValgrindPatience));
  display_->Resize(window, 858, 457);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457), ValgrindPatience));
  for (int reload = 1; reload <= 10; ++reload) {
    if (reload == 5) {  // one that fails, and goes back to the last good schedule
      Rewrite(TenParts);
      const Window box = run.WaitForWindow(ErrorCaption);
      ASSERT_NE(box, 0u) << "no message box";
      display_->PressEnter(box);
      ASSERT_TRUE(display_->WaitUntilNoWindow(ErrorCaption, ValgrindPatience));
      continue;
    }
    const bool odd = reload % 2 == 1;
    Rewrite(odd ? ThreeParts : TwoParts);
    ASSERT_TRUE(display_->WaitForPicture(window, odd ? threeParts : twoParts, ValgrindPatience)) << reload;
  }
  EXPECT_EQ(run.Close(window), 0);
}

// Installed, the program lies beside its sample in lib/lumivor/ and is started through the
// link in bin/: it must find the sample beside the link's target.
TEST_F(RealWindow, InstalledThroughItsLinkReadsTheSampleBesideItsOwnFile) {
  const std::string root = folder_.Path() + "/root";
  const std::string install =
      "DESTDIR=" + root + " " + LUMIVOR_CMAKE + " --install " + LUMIVOR_BUILD_DIR + " --prefix /usr >/dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  WindowRun run(*display_, Patience, {root + "/usr/bin/lumivor"});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457, root + "/usr/lib/lumivor/lumivor.txt"), Patience));
  EXPECT_EQ(display_->InstanceName(window), "io.github.lumivor.Lumivor");
  EXPECT_EQ(run.Close(window), 0);
}

class DataErrorBox : public RealWindow, public testing::WithParamInterface<DataErrorCase> {};

TEST_P(DataErrorBox, ClosesWithEnterAndTheProgramEnds) {
  if (GetParam().content) folder_.Write("lumivor.txt", *GetParam().content);
  WindowRun run(*display_, Patience, {program_});
  const Window box = run.WaitForWindow(ErrorCaption);
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_EQ(display_->OldStyleTitle(box), ErrorCaption);
  EXPECT_EQ(display_->WaitForWindow(MainCaption, 0), 0u) << "the main window came before the box was closed";
  EXPECT_EQ(run.CloseBoxAndEnd(box), 0);
}

INSTANTIATE_TEST_SUITE_P(NoFileOrBadFile, DataErrorBox, testing::ValuesIn(DataErrorCases), DataErrorCaseName);

// As "lumivor <> FILE" starts it: the program writes nothing to its standard input as it
// ends, after the box of a missing data file or after a close request.
TEST_F(RealWindow, LeavesAStandardInputOpenForWritingEmptyAsItEnds) {
  const std::string afterBox = expected_.Write("input after the box", "");
  WindowRun failing(*display_, Patience, {program_}, afterBox);
  const Window box = failing.WaitForWindow(ErrorCaption);
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_EQ(failing.CloseBoxAndEnd(box), 0);
  EXPECT_EQ(std::filesystem::file_size(afterBox), 0u) << "after the box";

  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  const std::string afterClose = expected_.Write("input after the close", "");
  WindowRun closed(*display_, Patience, {program_}, afterClose);
  const Window window = closed.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_EQ(closed.Close(window), 0);
  EXPECT_EQ(std::filesystem::file_size(afterClose), 0u) << "after a close request";
}

TEST_F(RealWindow, ShowsTheChartOfTheFileNamedOnItsCommandLine) {
  ScratchFolder elsewhere;
  const std::string data = elsewhere.Write("times.txt", "4 1 7\n2 8 3\n");
  WindowRun run(*display_, Patience, {program_, data});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457, data), Patience));
  EXPECT_EQ(run.Close(window), 0);
}

// A save with fewer times than the sample's draws what a fresh start on it draws: the parts
// that lost their times are left out, not drawn with the times they had.
TEST_F(RealWindow, AFileNamedOnItsCommandLineSavedWithFewerTimesShowsTheChartOfAFreshStart) {
  ScratchFolder elsewhere;
  const std::string data = elsewhere.Write("times.txt", "");
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, data, std::filesystem::copy_options::overwrite_existing);
  WindowRun run(*display_, Patience, {program_, data});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  ASSERT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457, data), Patience));

  for (const char* content : {"5 3 4 3 9\n2 6 4\n", "5 3 4 3 9\n"}) {
    const Picture expected = ReportChartOf(content);
    elsewhere.Write("times.txt", content);
    EXPECT_TRUE(display_->WaitForPicture(window, expected, Patience)) << content;
  }
  EXPECT_EQ(run.Close(window), 0);
}

TEST_F(RealWindow, AMissingFileNamedOnItsCommandLineShowsTheNotFoundBoxAndTheProgramEnds) {
  folder_.Write("lumivor.txt", "5 3\n2 6\n");  // beside the program, and not to be read
  WindowRun run(*display_, Patience, {program_, folder_.Path() + "/missing.txt"});
  const Window box = run.WaitForWindow(ErrorCaption);
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_EQ(display_->WaitForWindow(MainCaption, 0), 0u) << "the main window came before the box was closed";
  EXPECT_EQ(run.CloseBoxAndEnd(box), 0);
}

TEST_F(RealWindow, FollowsItsDataFileWrittenInPlaceOrReplacedAndKeepsTheLastGoodChartAfterABadOne) {
  Rewrite(ThreeParts);
  const Picture threeParts = ReportChartOf(ThreeParts);
  const Picture twoParts = ReportChartOf(TwoParts);
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  ASSERT_TRUE(display_->WaitForPicture(window, threeParts, Patience));

  Rewrite(TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window, twoParts, Patience)) << "written in place";
  Replace(ThreeParts);
  EXPECT_TRUE(display_->WaitForPicture(window, threeParts, Patience)) << "replaced by a rename";

  Replace(TenParts);
  const Window box = run.WaitForWindow(ErrorCaption);
  ASSERT_NE(box, 0u) << "no message box";
  display_->PressEnter(box);
  EXPECT_TRUE(display_->WaitUntilNoWindow(ErrorCaption, Patience));
  // Where the box lay, the window draws again once the server exposes it.
  EXPECT_TRUE(display_->WaitForPicture(window, threeParts, Patience)) << "the last good chart is gone";
  EXPECT_EQ(run.WaitForExit(0), std::nullopt) << "the program ended";

  Rewrite(TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window, twoParts, Patience)) << "a good file after the bad one";
  EXPECT_EQ(run.Close(window), 0);
}

// Named on the command line, a job table is drawn as the report draws it, in the readable
// design, and followed as a data file of parts is.
TEST_F(RealWindow, ShowsTheReportsChartOfAJobTableAndFollowsItsEdits) {
  const std::string table = folder_.Path() + "/seven-jobs.tsv";
  std::filesystem::copy_file(LUMIVOR_SEVEN_JOBS, table);
  const std::string edited = WithAnotherJob(FileContents(table));
  const Picture sevenJobs = ReportChart(858, 457, table);
  const Picture eightJobs = ReportChart(858, 457, expected_.Write("edited.tsv", edited));
  ASSERT_FALSE(sevenJobs == eightJobs) << "the edit changes nothing of the chart";
  WindowRun run(*display_, Patience, {program_, table});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, sevenJobs, Patience)) << "not the report's chart of the table";

  folder_.Write("seven-jobs.tsv", edited);
  EXPECT_TRUE(display_->WaitForPicture(window, eightJobs, Patience)) << "not the report's chart of the edited table";
  EXPECT_EQ(run.Close(window), 0);
}

// A table too large to be proved outright is searched in the background: the search's run,
// handed to the window's thread, brings the report's chart of it.
TEST_F(RealWindow, ShowsTheReportsChartOfALargeTableOnceItsSearchEnds) {
  std::string content = "Job\tM1\tM2\tM3\tM4\n";
  for (int job = 1; job <= 12; ++job) {
    content += "J" + std::to_string(job);
    for (int machine = 1; machine <= 4; ++machine)
      content += "\t" + std::to_string(1 + (job * 37 + machine * 53 + job * machine * 11) % 97);
    content += "\n";
  }
  const std::string table = expected_.Write("twelve-jobs.tsv", content);
  WindowRun run(*display_, Patience, {program_, table});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457, table), Patience)) << "not the search's chart";
  EXPECT_EQ(run.Close(window), 0);
}

TEST_F(RealWindow, AFileThatDisappearsKeepsTheChartUntilItIsBack) {
  Rewrite(ThreeParts);
  const Picture threeParts = ReportChartOf(ThreeParts);
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  ASSERT_TRUE(display_->WaitForPicture(window, threeParts, Patience));

  std::filesystem::remove(folder_.Path() + "/lumivor.txt");
  EXPECT_EQ(display_->WaitForWindow(ErrorCaption, 1), 0u) << "a box for a file that is away";
  EXPECT_EQ(display_->Capture(window), threeParts);
  Replace(TwoParts);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChartOf(TwoParts), Patience));
  EXPECT_EQ(run.Close(window), 0);
}

TEST_F(RealWindow, AFileDroppedOnTheWindowIsShownAndFollowedInPlaceOfTheDataFile) {
  Rewrite(ThreeParts);
  const std::string dropped = folder_.Write("dropped times.txt", TwoParts);
  const Picture threeParts = ReportChartOf(ThreeParts);
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  ASSERT_TRUE(display_->WaitForPicture(window, threeParts, Patience));

  const std::string uri = "file://" + folder_.Path() + "/dropped%20times.txt";
  ASSERT_TRUE(display_->DropUriList(window, "# a comment\r\n" + uri + "\r\n", Patience)) << "the drop was refused";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChartOf(TwoParts), Patience));

  folder_.Write("dropped times.txt", ThreeParts);
  EXPECT_TRUE(display_->WaitForPicture(window, threeParts, Patience)) << "the dropped file is not followed";
  Rewrite(TwoParts);  // the file beside the program is followed no more
  EXPECT_FALSE(display_->WaitForPicture(window, ReportChartOf(TwoParts), 1));
  EXPECT_EQ(run.Close(window), 0);
}

// The picture with every pixel as a block of two by two, nearest neighbour, on a grey
// picture of `width` × `height`.
Picture DoubledOnGrey(const Picture& picture, int width, int height) {
  Picture doubled{width, height, std::vector<uint32_t>(static_cast<std::size_t>(width) * height, 0x808080)};
  for (int y = 0; y < std::min(height, 2 * picture.height); ++y) {
    for (int x = 0; x < std::min(width, 2 * picture.width); ++x) {
      doubled.pixels[static_cast<std::size_t>(y) * width + x] =
          picture.pixels[static_cast<std::size_t>(y / 2) * picture.width + x / 2];
    }
  }
  return doubled;
}

// The program on a screen of 192 dpi, as the desktop's X resources say.
class DenseScreen : public RealWindow {
 protected:
  void SetUp() override {
    RealWindow::SetUp();
    display_->SetResources("Xft.dpi:\t192\n");
  }
  void TearDown() override { display_->SetResources(""); }
};

TEST_F(DenseScreen, ShowsTheChartInBlocksOfTwoAtTwiceTheDesignedSizeAndAtEverySize) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, DoubledOnGrey(ReportChart(858, 457), 1716, 914), Patience));

  display_->Resize(window, 1281, 721);
  const Picture expected = DoubledOnGrey(ReportChart(640, 360), 1281, 721);
  EXPECT_TRUE(display_->WaitForPicture(window, expected, Patience));
  const std::string png = folder_.Path() + "/scaled.png";
  const std::string report = std::string(LUMIVOR_REPORT) + " --scale 2 --size 1281x721 --png " + png + " " +
                             folder_.Path() + "/lumivor.txt >/dev/null";
  ASSERT_EQ(std::system(report.c_str()), 0);
  EXPECT_EQ(ReadPng(png), expected) << "lumivor-report --scale 2 draws another picture";

  EXPECT_EQ(run.Close(window), 0);
}

TEST_F(DenseScreen, LumivorScaleTakesPrecedenceOverTheScreensResource) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  WindowRun run(*display_, Patience, {"env", "LUMIVOR_SCALE=1", program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(858, 457), Patience));
  EXPECT_EQ(run.Close(window), 0);
}

TEST_F(DenseScreen, TheMessageBoxIsTwiceAsLarge) {
  const auto boxSize = [this](const char* scale) {
    WindowRun run(*display_, Patience, {"env", std::string("LUMIVOR_SCALE=") + scale, program_});
    const Window box = run.WaitForWindow(ErrorCaption);
    const Picture shown = box != 0 ? display_->Capture(box) : Picture{};
    if (box != 0) {
      EXPECT_EQ(run.CloseBoxAndEnd(box), 0);
    }
    return std::make_pair(shown.width, shown.height);
  };
  const auto [width, height] = boxSize("1");
  const auto [doubleWidth, doubleHeight] = boxSize("2");
  ASSERT_GT(width, 0) << "no message box";
  EXPECT_EQ(doubleHeight, 2 * height);
  EXPECT_NEAR(doubleWidth, 2 * width, 8);  // the text's width is the font's at twice the size
}

TEST_F(RealWindow, ShowsTheReportsChartWhileTheWindowGrowsAndShrinks) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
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
  }
  EXPECT_EQ(run.Close(window), 0);
}

// Where another window lay, the server exposes the window, and it draws its chart there again.
TEST_F(RealWindow, ShowsTheReportsChartAgainOnceAWindowOverItIsGone) {
  std::filesystem::copy_file(LUMIVOR_SAMPLE_DATA, folder_.Path() + "/lumivor.txt");
  WindowRun run(*display_, Patience, {program_});
  const Window window = run.WaitForWindow(MainCaption);
  ASSERT_NE(window, 0u) << "no main window";
  display_->Resize(window, 1000, 600);
  ASSERT_TRUE(display_->WaitForPicture(window, ReportChart(1000, 600), Patience));
  display_->CoverAndUncover(window);
  EXPECT_TRUE(display_->WaitForPicture(window, ReportChart(1000, 600), Patience));
  EXPECT_EQ(run.Close(window), 0);
}

}  // namespace
