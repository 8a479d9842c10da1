/*
 * Drives whole runs of the program through a scripted backend. Each test queues right clicks,
 * keys, menu choices, file dialog answers, resizes and checks; Run then plays them in order
 * against Form1, and the backend records menus, message boxes, dialogs, the clipboard and a log
 * for the assertions. Queued lambdas run between events, so they read or change state at that
 * moment rather than at the end. The tests cover the menu, copying as tab-separated text, the
 * contrast and readable-chart toggles, the explanation window, opening a data file and saving a
 * picture. A last plain test checks how a typed save name and the chosen filter decide the
 * picture's format and path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Picture.h"
#include "ScopedVariable.h"
#include "TestFiles.h"
#include "WholeRunFixture.h"
#include "WindowPictures.h"
#include "app/ChartSaving.h"
#include "app/SourceDataState.h"
#include "canvas/Bitmap.h"
#include "export/ChartFiles.h"
#include "export/ChartPictures.h"
#include "platform/MessageBoxFlags.h"
#include "platform/PopupMenu.h"

namespace {

// Machine 1 times are on the first line and machine 2 times on the second: the analysis tests'
// sample, whose makespan is 26.
const std::string SampleData = "5 3 4 3 9\n2 6 4 7 3\n";
// Parts (4, 2), (1, 8) and (7, 3): the order 2-3-1 ends machine 2 at 14, the makespan the open and
// explain tests expect.
const std::string ThreeParts = "4 1 7\n2 8 3\n";
// The sample's schedule in order 2-4-3-5-1, one row per part with its starts, finishes and wait,
// as a copy puts it on the clipboard.
const std::string SampleTsv =
    "Part\tMachine 1 start\tMachine 1 finish\tMachine 2 start\tMachine 2 finish\tWaiting\n"
    "2\t0\t3\t3\t9\t0\n"
    "4\t3\t6\t9\t16\t3\n"
    "3\t6\t10\t16\t20\t6\n"
    "5\t10\t19\t20\t23\t1\n"
    "1\t19\t24\t24\t26\t0\n";

// A PNG's width and height, from its header.
std::pair<uint32_t, uint32_t> PngSize(const std::string& png) {
  // Reads four bytes from the offset as a big-endian number; at() throws if the text is too short.
  const auto number = [&png](std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(png.at(i));
    return value;
  };
  // A PNG begins with an 8-byte signature, then the IHDR chunk's length and type, so the width
  // sits at byte 16 and the height at byte 20.
  return {number(16), number(20)};
}

// The position of the readable chart item in the context menu, after Open, Save, Copy, Explain and
// High contrast.
constexpr std::size_t ReadableChartItem = 5;

// Whole runs of the program in which the user works with the window's context menu, in the
// locale's language (English unless a test asks for Russian).
class ChartMenu : public WholeRunFixture {
 protected:
  void SetUp() override {
    WholeRunFixture::SetUp();
    // Every run reads this sample unless a test writes other data.
    folder_.Write("lumivor.txt", SampleData);
  }

  // Chooses the item with this caption from a menu opened by a right click.
  void QueueChoice(const std::string& caption) {
    // The choice is set when the queue reaches this action, just before the right click it
    // answers, so choices queued one after another each reach their own menu. An empty caption
    // closes the menu without choosing.
    backend_.Queue([this, caption] { backend_.menuChoice = caption; });
    backend_.QueueRightClick(Form1);
  }
  void RunThenClose() {
    // The close is queued last, so every earlier event plays before the window closes and Run
    // returns.
    backend_.QueueClose(Form1);
    EXPECT_EQ(Run(), 0);
  }
  const std::vector<TMenuItem>& LastMenu() const { return backend_.menus.back(); }

  // Once the events before it have been played back, the window must show the report's
  // picture; `when` names the moment in a failure.
  void QueueExpectReportPicture(TChartStyle style, bool highContrast, const std::string& when,
                                TLanguage language = TLanguage::English) {
    backend_.Queue([this, style, highContrast, when, language] {
      // Compares the shown chart with the report's own picture for the same style, contrast and
      // language at the moment the action runs.
      EXPECT_TRUE(ShownChart(backend_) == ReportChart(backend_, style, highContrast, language)) << when;
    });
  }
  void QueueCtrlR() { backend_.QueueKey(Form1, ShortCut('R', scCtrl)); }

  // Holds LC_ALL for the test's lifetime; a test switches it with Set before Run.
  ScopedVariable locale_{"LC_ALL", "C.UTF-8"};
};

struct MenuLanguageCase {
  const char* locale;
  std::vector<std::string> captions;
};

TEST_F(ChartMenu, ShowsItsItemsAndKeysInTheLocalesLanguage) {
  const std::vector<MenuLanguageCase> cases = {
      {"ru_RU.UTF-8",
       {"Открыть…", "Сохранить диаграмму…", "Копировать", "Пояснение", "Высокая контрастность", "Наглядная диаграмма",
        "О программе"}},
      {"C.UTF-8", {"Open…", "Save chart as…", "Copy", "Explain", "High contrast", "Readable chart", "About"}},
  };
  const std::vector<std::string> keys = {"Ctrl+O", "Ctrl+S", "Ctrl+C", "F1", "", "Ctrl+R", ""};
  for (const MenuLanguageCase& languageCase : cases) {
    locale_.Set(languageCase.locale);
    backend_.QueueRightClick(Form1);
    RunThenClose();
    ASSERT_EQ(backend_.menus.size(), 1u) << languageCase.locale;
    std::vector<std::string> captions, shortCuts;
    std::vector<bool> checkItems, groups;
    for (const TMenuItem& item : LastMenu()) {
      captions.push_back(item.Caption);
      shortCuts.push_back(ShortCutToText(item.ShortCut));
      // Only an unchecked check item gives true, so the two toggles must start unchecked.
      checkItems.push_back(item.CheckItem && !item.Checked);
      groups.push_back(item.StartsGroup);
    }
    EXPECT_EQ(captions, languageCase.captions);
    EXPECT_EQ(shortCuts, keys);
    EXPECT_EQ(checkItems, (std::vector<bool>{false, false, false, false, true, true, false}));  // unchecked at first
    EXPECT_EQ(groups, (std::vector<bool>{false, false, false, false, true, false, true}));
    // Destroying the form and clearing the records lets the next locale start a fresh run with
    // exactly one menu.
    Application->DestroyComponents();
    backend_.menus.clear();
    backend_.log.clear();
  }
}

TEST_F(ChartMenu, AboutNamesTheVersionWhatItDoesTheLicenceAndTheHomePage) {
  QueueChoice("About");
  RunThenClose();
  const std::string about = std::string("Lumivor ") + LUMIVOR_VERSION +
                            "\nJohnson's schedule for two machines, drawn as a Gantt chart.\n"
                            "Free software under the MIT licence.\nhttps://github.com/lumivor/lumivor";
  EXPECT_EQ(backend_.shown, (std::vector<MessageBoxCall>{{about, "Алгоритм 1", MB_OK | MB_ICONINFORMATION}}));
}

TEST_F(ChartMenu, CtrlWClosesTheWindowAsItsCloseButtonDoes) {
  backend_.QueueKey(Form1, ShortCut('W', scCtrl));
  EXPECT_EQ(Run(), 0);  // no close request queued: the key alone ends the loop
  EXPECT_EQ(backend_.keysTaken, std::vector<bool>{true});
  EXPECT_EQ(CountOperations(), 0);  // FormClose has released the schedule
  EXPECT_EQ(std::count(backend_.log.begin(), backend_.log.end(), "wake"), 1);
}

TEST_F(ChartMenu, ShiftF10AndTheMenuKeyOpenTheMenuAtTheWindowAndCtrlCCopiesTheScheduleAsTsv) {
  // The choice stays set, so both menus opened from the keyboard choose Copy. Clearing the
  // clipboard after each leaves only what Ctrl+C copies, while the log counts all three copies.
  backend_.menuChoice = "Copy";
  backend_.QueueKey(Form1, ShortCut(KeyF10, scShift));
  backend_.Queue([this] { backend_.clipboard.clear(); });
  backend_.QueueKey(Form1, ShortCut(KeyApps, 0));
  backend_.Queue([this] { backend_.clipboard.clear(); });
  backend_.QueueKey(Form1, ShortCut('C', scCtrl));
  RunThenClose();
  EXPECT_EQ(std::count(backend_.log.begin(), backend_.log.end(), "menu from keyboard"), 2);
  EXPECT_EQ(std::count(backend_.log.begin(), backend_.log.end(), "clipboard"), 3);
  EXPECT_EQ(backend_.clipboard, SampleTsv);
}

TEST_F(ChartMenu, HighContrastDrawsBlackOnWhiteIsCheckedAndGoesBackWhenUnchecked) {
  std::vector<uint32_t> designed, contrasted;
  // Copies the chart's pixels when it is called, so each queued lambda captures the picture of
  // that moment.
  const auto pixels = [] {
    const TBitmap& chart = *Form1->Image1->Picture();
    return std::vector<uint32_t>(chart.Pixels(), chart.Pixels() + chart.Width() * chart.Height());
  };
  backend_.Queue([&] { designed = pixels(); });
  QueueChoice("High contrast");
  backend_.Queue([&] { contrasted = pixels(); });
  // A menu opened without a choice shows the check mark as it stands at that point.
  QueueChoice("");  // a look at the menu, closed with Escape
  backend_.Queue([this] { EXPECT_TRUE(LastMenu()[4].Checked); });
  backend_.Queue([] { EXPECT_EQ(Form1->Image1->BlockEdgeColor, clWhite); });
  QueueChoice("High contrast");
  QueueChoice("");
  RunThenClose();
  EXPECT_FALSE(LastMenu()[4].Checked);
  EXPECT_EQ(pixels(), designed);
  EXPECT_EQ(Form1->Image1->BlockEdgeColor, clGray);
  ASSERT_EQ(contrasted.size(), designed.size());
  for (std::size_t i = 0; i < designed.size(); ++i) {
    const uint32_t expected = designed[i] == clGray ? clWhite : clBlack;  // same geometry, other colours
    ASSERT_EQ(contrasted[i], expected) << "pixel " << i;
  }
}

// On a dense screen the readable chart is drawn at the screen's pixels and the seed's at the
// window's: each toggle must leave the picture's density and colours of the design shown.
TEST_F(ChartMenu, CtrlROrTheMenuItemTogglesTheReadableChartAndItsCheckMark) {
  backend_.scale = 2;
  QueueExpectReportPicture(TChartStyle::Seed, false, "at the start");
  // Ctrl+R turns the readable chart on, the menu turns it off and on again, and the last Ctrl+R
  // turns it off, so it ends unchecked after four toggles.
  QueueCtrlR();
  QueueExpectReportPicture(TChartStyle::Readable, false, "after Ctrl+R");
  QueueChoice("");  // a look at the menu, closed with Escape
  backend_.Queue([this] { EXPECT_TRUE(LastMenu()[ReadableChartItem].Checked); });
  QueueChoice("Readable chart");
  QueueExpectReportPicture(TChartStyle::Seed, false, "unchecked in the menu");
  QueueChoice("Readable chart");
  QueueExpectReportPicture(TChartStyle::Readable, false, "checked in the menu");
  QueueCtrlR();
  QueueChoice("");
  RunThenClose();
  // Both Ctrl+R presses are reported as taken.
  EXPECT_EQ(backend_.keysTaken, (std::vector<bool>{true, true}));
  EXPECT_FALSE(LastMenu()[ReadableChartItem].Checked);
}

TEST_F(ChartMenu, EveryStartBeginsWithTheSeedsDesignThoughTheLastRunEndedInTheReadableOne) {
  QueueCtrlR();
  RunThenClose();
  // The toggle's state outlives the run, yet a new start after destroying the form still shows the
  // seed design and an unchecked item.
  ASSERT_TRUE(ChartMenuState.ReadableChart);
  Application->DestroyComponents();
  QueueExpectReportPicture(TChartStyle::Seed, false, "after a new start");
  QueueChoice("");
  RunThenClose();
  EXPECT_FALSE(LastMenu()[ReadableChartItem].Checked);
}

TEST_F(ChartMenu, HighContrastAndTheReadableChartCombineAndEachGoesBackAlone) {
  backend_.scale = 2;
  // Trace: high contrast on, then the readable chart on. High contrast off keeps the readable
  // chart. High contrast on, then Ctrl+R again, turns the readable chart off and keeps the
  // contrast.
  QueueChoice("High contrast");
  QueueCtrlR();
  QueueExpectReportPicture(TChartStyle::Readable, true, "high contrast, then Ctrl+R");
  QueueChoice("High contrast");
  QueueExpectReportPicture(TChartStyle::Readable, false, "high contrast unchecked");
  QueueChoice("High contrast");
  QueueCtrlR();
  QueueExpectReportPicture(TChartStyle::Seed, true, "Ctrl+R again, high contrast kept");
  RunThenClose();
}

TEST_F(ChartMenu, SaveWritesTheReadableChartAsTheReportWritesItForTheClientAreaAndScale) {
  backend_.scale = 2;
  backend_.fileDialogAnswers = {{folder_.Path() + "/chart.png", 0}, {folder_.Path() + "/chart.svg", 0}};
  const ScratchFolder expected;
  // 1716 by 914 is the client area of 858 by 457 window pixels at scale 2.
  const TChartView view{1716, 914, 2, TChartStyle::Readable, false, TLanguage::English};
  QueueCtrlR();
  // Writes the expected files once Ctrl+R has taken effect and the run holds the sample data, so
  // that both saves can be compared byte for byte.
  backend_.Queue([&] {
    std::string error;
    EXPECT_TRUE(WriteChartPng(view, SourceDataState.Run, expected.Path() + "/report.png", error)) << error;
    EXPECT_TRUE(WriteChartSvg(view, SourceDataState.Run, expected.Path() + "/report.svg", error)) << error;
  });
  // The dialog answers are consumed in order: chart.png for the first save and chart.svg for the
  // second.
  for (int save = 0; save < 2; ++save) backend_.QueueKey(Form1, ShortCut('S', scCtrl));
  RunThenClose();
  EXPECT_TRUE(backend_.shown.empty());
  EXPECT_EQ(FileContents(folder_.Path() + "/chart.png"), FileContents(expected.Path() + "/report.png"));
  EXPECT_EQ(FileContents(folder_.Path() + "/chart.svg"), FileContents(expected.Path() + "/report.svg"));
}

struct ReadableViewCase {
  const char* name;
  int scale;
  const char* locale;
  TLanguage language;  // of the chart's words
};
// Lets gtest print a case by its name.
void PrintTo(const ReadableViewCase& c, std::ostream* out) { *out << c.name; }

class ReadableChartView : public ChartMenu, public testing::WithParamInterface<ReadableViewCase> {};

// Drawn at the client area's screen pixels, so that on a dense screen the picture holds as
// many pixels per window pixel as the scale, and drawn again at each new size.
TEST_P(ReadableChartView, IsTheReportsReadablePictureOfTheClientAreaAndScaleBeforeAndAfterAResize) {
  const ReadableViewCase& view = GetParam();
  locale_.Set(view.locale);
  backend_.scale = view.scale;
  QueueCtrlR();
  backend_.Queue([&view] { EXPECT_EQ(Form1->Image1->PictureDensity, view.scale); });
  QueueExpectReportPicture(TChartStyle::Readable, false, "at the designed size", view.language);
  // After the resize to 640 by 360, the picture must be drawn again for the new client area.
  backend_.QueueResize(Form1, 640, 360);
  QueueExpectReportPicture(TChartStyle::Readable, false, "resized", view.language);
  RunThenClose();
}

const ReadableViewCase ReadableViewCases[] = {
    {"Scale1", 1, "C.UTF-8", TLanguage::English},
    {"Scale2", 2, "C.UTF-8", TLanguage::English},
    {"Scale1InRussian", 1, "ru_RU.UTF-8", TLanguage::Russian},
};
// Names each instance after its case, so a failure shows Scale1, Scale2 or Scale1InRussian.
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, ReadableChartView, testing::ValuesIn(ReadableViewCases),
                         [](const testing::TestParamInfo<ReadableViewCase>& info) { return info.param.name; });

TEST_F(ChartMenu, ExplainShowsTheExplanationFollowsTheDataAndStaysClosedOnceClosed) {
  std::string first, second;
  backend_.QueueKey(Form1, ShortCut(KeyF1, 0));
  backend_.Queue([&] { first = backend_.textWindow.text; });
  // Rewriting the file and signalling a change updates the open window to the three-part data.
  backend_.Queue([this] { folder_.Write("lumivor.txt", ThreeParts); });
  backend_.QueueFileChange(Form1);
  backend_.Queue([&] { second = backend_.textWindow.text; });
  // Once the window is closed, the next file change must not update it. So the update is logged
  // once and the window stays hidden, while the run follows the data back to 26.
  backend_.QueueTextWindowClose(Form1);
  backend_.Queue([this] { folder_.Write("lumivor.txt", SampleData); });
  backend_.QueueFileChange(Form1);
  RunThenClose();
  EXPECT_EQ(backend_.textWindow.title, "Алгоритм 1");
  EXPECT_EQ(first.rfind("Johnson's rule\n", 0), 0u) << first;
  EXPECT_NE(first.find("Makespan: 26\n"), std::string::npos) << first;
  EXPECT_NE(second.find("Makespan: 14\n"), std::string::npos) << second;
  EXPECT_FALSE(backend_.textWindow.shown);
  EXPECT_EQ(std::count(backend_.log.begin(), backend_.log.end(), "text window updated"), 1);
  EXPECT_EQ(SourceDataState.Run.Makespan, 26);  // the window shows the last data's run
  EXPECT_EQ(CountOperations(), 0);
}

// The window shows no note, but its explanation opens with the reading's notes.
TEST_F(ChartMenu, TheExplanationOpensWithTheReadingsNotes) {
  // 1.5 is read as 1 with a note, which appears only in the explanation, so no message box is
  // shown.
  folder_.Write("lumivor.txt", "1.5 3\n2 4\n");
  std::string text;
  backend_.QueueKey(Form1, ShortCut(KeyF1, 0));
  backend_.Queue([&] { text = backend_.textWindow.text; });
  RunThenClose();
  EXPECT_TRUE(backend_.shown.empty());
  EXPECT_EQ(text.rfind("Notes on the reading\nline 1, column 1: \"1.5\" is read as 1: ", 0), 0u) << text;
  EXPECT_NE(text.find("\n\nJohnson's rule\n"), std::string::npos) << text;
}

TEST_F(ChartMenu, OpenShowsTheChosenFileAndFollowsItAndACancelChangesNothing) {
  const std::string other = folder_.Write("other.txt", ThreeParts);
  // No dialog answer is queued yet, so the first dialog is cancelled. The answer is queued from
  // inside the run so that only the second dialog gets it.
  backend_.QueueKey(Form1, ShortCut('O', scCtrl));  // cancelled
  backend_.Queue([&] { backend_.fileDialogAnswers = {{other, 1}}; });
  backend_.QueueKey(Form1, ShortCut('O', scCtrl));
  int64_t makespanOpened = 0;
  backend_.Queue([&] { makespanOpened = SourceDataState.Run.Makespan; });
  RunThenClose();
  ASSERT_EQ(backend_.dialogs.size(), 2u);
  const TFileDialog& dialog = backend_.dialogs[0];
  EXPECT_EQ(dialog.Kind, TFileDialogKind::Open);
  // The open dialog proposes the current data file and offers text files, tables and all files.
  EXPECT_EQ(dialog.FileName, folder_.Path() + "/lumivor.txt");
  ASSERT_EQ(dialog.Filters.size(), 3u);
  EXPECT_EQ(dialog.Filters[0].Name, "Text files");
  EXPECT_EQ(dialog.Filters[0].Patterns, std::vector<std::string>{"*.txt"});
  EXPECT_EQ(dialog.Filters[1].Name, "Tables (*.tsv, *.csv, *.tab)");
  EXPECT_EQ(dialog.Filters[1].Patterns, (std::vector<std::string>{"*.tsv", "*.csv", "*.tab"}));
  EXPECT_EQ(dialog.Filters[2].Patterns, std::vector<std::string>{"*"});
  // Each file the program followed: the sample, then the opened file.
  EXPECT_EQ(backend_.followed, (std::vector<std::string>{folder_.Path() + "/lumivor.txt", other}));
  EXPECT_EQ(makespanOpened, 14);
}

TEST_F(ChartMenu, OpeningAFileThatFailsShowsItsBoxAndKeepsTheChart) {
  // A missing file raises a single box, and the chart stays on the sample's 26.
  backend_.fileDialogAnswers = {{folder_.Path() + "/missing.txt", 0}};
  backend_.QueueKey(Form1, ShortCut('O', scCtrl));
  int64_t makespanAfter = 0;
  backend_.Queue([&] { makespanAfter = SourceDataState.Run.Makespan; });
  RunThenClose();
  EXPECT_EQ(backend_.shown.size(), 1u);
  EXPECT_EQ(backend_.shown[0].text, "Файл с исходными данными не найден");
  EXPECT_EQ(makespanAfter, 26);
}

TEST_F(ChartMenu, SaveWritesThePngOrSvgOfTheClientAreaAtTheScreensScale) {
  backend_.scale = 2;
  // A bare name takes its extension from the filter index, 0 for PNG and 1 for SVG; a typed .SVG
  // wins over filter 0.
  backend_.fileDialogAnswers = {
      {folder_.Path() + "/chart", 0}, {folder_.Path() + "/chart", 1}, {folder_.Path() + "/typed.SVG", 0}};
  for (int save = 0; save < 3; ++save) backend_.QueueKey(Form1, ShortCut('S', scCtrl));
  RunThenClose();
  ASSERT_EQ(backend_.dialogs.size(), 3u);
  EXPECT_EQ(backend_.dialogs[0].Kind, TFileDialogKind::Save);
  // The save dialog proposes the data file's name with .png, beside the data file, and its second
  // filter is SVG.
  EXPECT_EQ(backend_.dialogs[0].FileName, folder_.Path() + "/lumivor.png");
  EXPECT_EQ(backend_.dialogs[0].Filters[1].Patterns, std::vector<std::string>{"*.svg"});
  EXPECT_TRUE(backend_.shown.empty());
  // At scale 2 the PNG is twice the 858 by 457 client area.
  EXPECT_EQ(PngSize(FileContents(folder_.Path() + "/chart.png")), (std::pair<uint32_t, uint32_t>{1716, 914}));
  for (const char* svg : {"/chart.svg", "/typed.SVG"}) {
    EXPECT_NE(FileContents(folder_.Path() + svg).find("<svg"), std::string::npos) << svg;
  }
}

// The current folder of the process, the given one while the object lives.
class InCurrentFolder {
 public:
  explicit InCurrentFolder(const std::string& folder) {
    std::filesystem::current_path(std::filesystem::u8path(folder));
  }
  ~InCurrentFolder() { std::filesystem::current_path(before_); }
  // Not copyable, so the previous folder is restored only once.
  InCurrentFolder(const InCurrentFolder&) = delete;
  InCurrentFolder& operator=(const InCurrentFolder&) = delete;

 private:
  // Member initialisers run before the constructor's body, so this holds the folder in use before
  // the change, and the destructor restores it.
  const std::filesystem::path before_ = std::filesystem::current_path();
};

struct ProposalCase {
  std::optional<std::string> dataFile;  // none: the program's own, lumivor.txt beside it
  // Folders the backend reports as closed to writing.
  std::vector<std::string> unwritableFolders;
  std::filesystem::path proposed;
};

// An installed program's folder is closed to its user: the chart is proposed under the data
// file's name in the user's pictures folder instead. A name without a folder is in the
// current one.
TEST_F(ChartMenu, SaveProposesThePicturesFolderWhereTheUserMayNotWriteInTheDataFilesFolder) {
  folder_.Write("times.txt", ThreeParts);
  // Makes the relative data file name resolve inside the scratch folder for this test.
  const InCurrentFolder current(folder_.Path());
  const std::filesystem::path pictures = std::filesystem::u8path(folder_.Path()) / "Картинки";
  backend_.picturesFolder = pictures.u8string();
  // In the first three cases the data's folder cannot be written, so each gets the pictures folder
  // and the data file's stem. In the last, writable case, the bare name stays in the current
  // folder.
  const std::vector<ProposalCase> cases = {
      {std::nullopt, {folder_.Path()}, pictures / "lumivor.png"},
      {folder_.Path() + "/times.txt", {folder_.Path()}, pictures / "times.png"},
      {"times.txt", {"."}, pictures / "times.png"},
      {"times.txt", {}, "times.png"},
  };
  for (const ProposalCase& proposal : cases) {
    SourceDataState.ChosenFile = proposal.dataFile;
    backend_.unwritableFolders = proposal.unwritableFolders;
    backend_.QueueKey(Form1, ShortCut('S', scCtrl));
    RunThenClose();
    ASSERT_FALSE(backend_.dialogs.empty());
    EXPECT_EQ(std::filesystem::u8path(backend_.dialogs.back().FileName), proposal.proposed)
        << proposal.dataFile.value_or("lumivor.txt");
    // Destroys the form so the next case starts a fresh run with its own data file.
    Application->DestroyComponents();
  }
  EXPECT_TRUE(backend_.shown.empty());
}

// The dialog asked about "chart" only: before "chart.png" there is replaced, the dialog comes
// again with that name, so that it asks; a second cancel there ends the save.
TEST_F(ChartMenu, ANameGivenItsExtensionThatIsAFileAlreadyIsAskedForAgain) {
  const std::string existing = folder_.Write("chart.png", "the picture before");
  backend_.fileDialogAnswers = {{folder_.Path() + "/chart", 0}};
  // In the first save, "chart" becomes chart.png, which already exists. So a second dialog offers
  // that name, and the queued answer accepts it.
  backend_.QueueKey(Form1, ShortCut('S', scCtrl));
  // These answers are queued before Run and consumed in order. The second save's bare name leads
  // to the existing file again, and with no answers left that dialog is cancelled.
  backend_.fileDialogAnswers.push_back({existing, 0});
  backend_.fileDialogAnswers.push_back({folder_.Path() + "/chart", 0});
  backend_.QueueKey(Form1, ShortCut('S', scCtrl));
  RunThenClose();
  ASSERT_EQ(backend_.dialogs.size(), 4u);
  EXPECT_EQ(backend_.dialogs[1].FileName, existing);  // asked again, then saved over it
  // 858 by 457 is the client area at the default scale, so the old text was replaced by a picture.
  EXPECT_EQ(PngSize(FileContents(existing)), (std::pair<uint32_t, uint32_t>{858, 457}));
  EXPECT_EQ(backend_.dialogs[3].FileName, existing);  // asked again, then cancelled
  EXPECT_TRUE(backend_.shown.empty());
}

TEST_F(ChartMenu, ASaveThatFailsSaysWhyAndLeavesNothing) {
  const std::string target = folder_.Path() + "/no such folder/chart.png";
  backend_.fileDialogAnswers = {{target, 0}};
  backend_.QueueKey(Form1, ShortCut('S', scCtrl));
  RunThenClose();
  ASSERT_EQ(backend_.shown.size(), 1u);
  // The message starts with a fixed line and the failed path, followed by the system's reason.
  EXPECT_EQ(backend_.shown[0].text.rfind("The chart was not saved\ncannot write " + target + ": ", 0), 0u)
      << backend_.shown[0].text;
  EXPECT_EQ(backend_.shown[0].caption, "Алгоритм 1");
  EXPECT_EQ(backend_.shown[0].flags, MB_OK | MB_ICONWARNING);
  // Neither the missing folder nor any picture was created.
  EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"lumivor.txt"});
}

TEST(ChartTarget, TheTypedExtensionWinsOverTheFilterAndAnyOtherNameGetsTheFilters) {
  struct Case {
    const char* typed;
    int filter;
    TChartFormat format;
    const char* path;
  };
  // A .png or .svg extension, in any case, decides the format; otherwise the filter's extension is
  // appended, even after .txt. A folder named dir.svg and a bare ".png" name do not count as
  // extensions.
  const Case cases[] = {
      {"a.png", 1, TChartFormat::Png, "a.png"},
      {"a.svg", 0, TChartFormat::Svg, "a.svg"},
      {"a.PNG", 1, TChartFormat::Png, "a.PNG"},
      {"a", 0, TChartFormat::Png, "a.png"},
      {"a", 1, TChartFormat::Svg, "a.svg"},
      {"a.txt", 1, TChartFormat::Svg, "a.txt.svg"},
      {"dir.svg/a", 0, TChartFormat::Png, "dir.svg/a.png"},
      {".png", 1, TChartFormat::Svg, ".png.svg"},
  };
  for (const Case& c : cases) {
    const TChartTarget target = ChartTarget(c.typed, c.filter);
    EXPECT_EQ(target.Format, c.format) << c.typed;
    EXPECT_EQ(target.Path, c.path) << c.typed;
  }
}

}  // namespace
