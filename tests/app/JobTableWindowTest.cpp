#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ScopedVariable.h"
#include "WholeRunFixture.h"
#include "WindowPictures.h"
#include "app/ChartMenuState.h"
#include "app/SourceDataState.h"
#include "export/TableExplanationText.h"
#include "jobtable/JobTableReading.h"
#include "platform/MessageBoxFlags.h"
#include "tablerun/TableRun.h"

namespace {

const std::string MainCaption = "Минимизация времени обработки - алгоритм 1";
const std::string SampleData = "5 3 4 3 9\n2 6 4 7 3\n";
const std::string TwoMachines = "Job\tCut\tWeld\nA\t3\t2\nB\t1\t4\nC\t2\t3\n";
const std::string ThreeMachines = "Job\tCut\tWeld\tPaint\nA\t3\t4.5\t1\nB\t5\t2\t4\nC\t2\t3.5\t6\nD\t6\t1.5\t2\n";
const std::string ThreeMachinesCsv = "Job,Cut,Weld,Paint\nA,3,4.5,1\nB,5,2,4\nC,2,3.5,6\nD,6,1.5,2\n";
const std::string ThousandsApart = "Job\tCut\tWeld\nA\t1 000\t2\n";

constexpr std::size_t ReadableChartItem = 5;

// The table's run as a fresh reading builds it, by the method the window uses.
TTableRun RunOfTable(const std::string& text) {
  TTableReading reading = ReadJobTable(text, TTableRows::Detect);
  return BuildTableRun(std::move(*reading.Table), std::move(reading.Notes), TFlowShopMethod::Best);
}

// What a run shows: names, decimals, the machines' lines and the makespan, and whether the
// window holds it as a job table's.
struct ShownRun {
  bool table = false;
  int decimals = 0;
  std::vector<std::string> machines, jobs;
  std::vector<std::vector<std::array<int64_t, 3>>> lines;  // part, start, finish
  int64_t makespan = 0;
  bool operator==(const ShownRun& other) const {
    return table == other.table && decimals == other.decimals && machines == other.machines && jobs == other.jobs &&
           lines == other.lines && makespan == other.makespan;
  }
};

void PrintTo(const ShownRun& shown, std::ostream* out) {
  *out << (shown.table ? "table" : "parts") << ", decimals " << shown.decimals << ", makespan " << shown.makespan;
  for (std::size_t machine = 0; machine < shown.lines.size(); ++machine) {
    *out << "; " << (machine < shown.machines.size() ? shown.machines[machine] : std::to_string(machine + 1)) << ":";
    for (const auto& [part, start, finish] : shown.lines[machine]) {
      *out << " " << (part < static_cast<int64_t>(shown.jobs.size()) ? shown.jobs[part] : "?") << " " << start << "-"
           << finish;
    }
  }
}

ShownRun ShownRunOf(const TScheduleRun& run, bool table) {
  ShownRun shown{table, run.Decimals, run.MachineNames, {}, {}, run.Makespan};
  for (const TRunJob& job : run.Jobs) shown.jobs.push_back(job.Label);
  for (const TLine& line : run.Lines) {
    shown.lines.emplace_back();
    for (const TTimedOperation& operation : line) {
      shown.lines.back().push_back({operation.part, operation.start, operation.finish});
    }
  }
  return shown;
}

ShownRun WhatIsShown() { return ShownRunOf(SourceDataState.Run, SourceDataState.Table.has_value()); }

ShownRun RunShownFor(const std::string& table) { return ShownRunOf(RunOfTable(table).Run, true); }

// Whole runs of the program on a job table, in the locale's language (English unless a test
// asks for Russian).
class JobTableWindow : public WholeRunFixture {
 protected:
  // The table file named on the command line.
  std::string StartOnTable(const std::string& name, const std::string& content) {
    const std::string path = folder_.Write(name, content);
    SourceDataState.ChosenFile = path;
    return path;
  }
  void QueueLook(ShownRun& shown) {
    backend_.Queue([&shown] { shown = WhatIsShown(); });
  }
  // The file of that name in the scratch folder gets `content`, and the window hears of it.
  void QueueRewrite(const std::string& name, const std::string& content) {
    backend_.Queue([this, name, content] { folder_.Write(name, content); });
    backend_.QueueFileChange(Form1);
  }
  // Once the events before it have been played back, the window must show the report's
  // picture in the design; `when` names the moment in a failure.
  void QueueExpectReportChart(TChartStyle style, const std::string& when) {
    backend_.Queue([this, style, when] {
      EXPECT_TRUE(ShownChart(backend_) == ReportChart(backend_, style, false, TLanguage::English)) << when;
    });
  }
  // A look at the menu, closed with Escape, and whether it shows Readable chart checked.
  void QueueExpectReadableChecked(bool checked, const std::string& when) {
    backend_.QueueRightClick(Form1);
    backend_.Queue(
        [this, checked, when] { EXPECT_EQ(backend_.menus.back()[ReadableChartItem].Checked, checked) << when; });
  }
  void QueueCtrlR() { backend_.QueueKey(Form1, ShortCut('R', scCtrl)); }
  void RunThenClose() {
    backend_.QueueClose(Form1);
    EXPECT_EQ(Run(), 0);
  }
  // Ends the run's form and clears what it left, for another run in the same test.
  void StartAgain() {
    Application->DestroyComponents();
    SourceDataState = TSourceDataState{};
    backend_.shown.clear();
    backend_.log.clear();
  }

  ScopedVariable locale_{"LC_ALL", "C.UTF-8"};
};

TEST_F(JobTableWindow, ATableByItsNameInAnyCaseIsSolvedAndDrawnInTheReadableDesignAlone) {
  const std::pair<const char*, const std::string&> files[] = {
      {"plan.tsv", ThreeMachines}, {"PLAN.CSV", ThreeMachinesCsv}, {"plan.Tab", ThreeMachines}};
  for (const auto& [name, content] : files) {
    StartOnTable(name, content);
    ShownRun shown;
    QueueLook(shown);
    QueueExpectReportChart(TChartStyle::Readable, std::string(name) + " at the start");
    QueueExpectReadableChecked(true, name);
    QueueCtrlR();
    QueueExpectReportChart(TChartStyle::Readable, std::string(name) + " after Ctrl+R");
    QueueExpectReadableChecked(true, std::string(name) + " after Ctrl+R");
    RunThenClose();
    EXPECT_EQ(shown, RunShownFor(ThreeMachines)) << name;
    EXPECT_EQ(shown.machines, (std::vector<std::string>{"Cut", "Weld", "Paint"})) << name;
    EXPECT_EQ(shown.jobs, (std::vector<std::string>{"A", "B", "C", "D"})) << name;
    EXPECT_EQ(shown.decimals, 1) << name;
    EXPECT_FALSE(ChartMenuState.ReadableChart) << name;  // the user's own choice, untouched
    EXPECT_TRUE(backend_.shown.empty()) << name;
    StartAgain();
  }
}

// Dropped after a file of parts and followed by one again: the table takes the readable
// design, and the parts get back the design the user chose for them.
TEST_F(JobTableWindow, AFileOfPartsAfterATableComesBackInTheDesignTheUserChose) {
  for (const bool readableChosen : {false, true}) {
    const std::string parts = folder_.Write("lumivor.txt", SampleData);
    const std::string table = folder_.Write("jobs.tsv", ThreeMachines);
    const std::string when = readableChosen ? "with the readable design chosen" : "with the seed's design";
    const TChartStyle chosen = readableChosen ? TChartStyle::Readable : TChartStyle::Seed;
    if (readableChosen) QueueCtrlR();
    backend_.QueueDrop(Form1, table);
    QueueExpectReportChart(TChartStyle::Readable, "the table " + when);
    QueueExpectReadableChecked(true, "the table " + when);
    QueueCtrlR();
    backend_.QueueDrop(Form1, parts);
    QueueExpectReportChart(chosen, "the parts again " + when);
    QueueExpectReadableChecked(readableChosen, "the parts again " + when);
    ShownRun shown;
    QueueLook(shown);
    RunThenClose();
    EXPECT_FALSE(shown.table) << when;
    EXPECT_EQ(shown.makespan, 26) << when;
    EXPECT_TRUE(backend_.shown.empty()) << when;
    StartAgain();
  }
}

struct StartFailureCase {
  const char* name;
  const char* locale;
  std::optional<std::string> content;  // of the table file; nothing: no file
  MessageBoxCall box;
};
void PrintTo(const StartFailureCase& c, std::ostream* out) { *out << c.name; }

class TableFailureAtTheStart : public JobTableWindow, public testing::WithParamInterface<StartFailureCase> {};

// As for a file of parts, the box comes before the window and its close ends the program;
// its texts are in the menu's language.
TEST_P(TableFailureAtTheStart, ShowsTheTablesBoxInTheMenusLanguageAndEnds) {
  const StartFailureCase& failure = GetParam();
  locale_.Set(failure.locale);
  SourceDataState.ChosenFile =
      failure.content ? folder_.Write("jobs.tsv", *failure.content) : folder_.Path() + "/missing.tsv";
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(backend_.shown, std::vector<MessageBoxCall>{failure.box});
  const std::vector<std::string> expected = {"box " + failure.box.text, "wake", "create " + MainCaption, "show",
                                             "repaint 858x457"};
  EXPECT_EQ(backend_.log, expected);
  EXPECT_FALSE(SourceDataState.Table.has_value());
}

const StartFailureCase StartFailureCases[] = {
    {"ABadCellInEnglish",
     "C.UTF-8",
     ThousandsApart,
     {"line 2, column 2: “1 000” has a thousands separator; write 1000", "Error in the table", MB_OK | MB_ICONWARNING}},
    {"ABadCellInRussian",
     "ru_RU.UTF-8",
     ThousandsApart,
     {"строка 2, столбец 2: в «1 000» разряды разделены; напишите 1000", "Ошибка в таблице", MB_OK | MB_ICONWARNING}},
    {"NoFile", "C.UTF-8", std::nullopt, {"The table file was not found", "Error in the table", MB_OK | MB_ICONWARNING}},
};
INSTANTIATE_TEST_SUITE_P(Files, TableFailureAtTheStart, testing::ValuesIn(StartFailureCases),
                         [](const testing::TestParamInfo<StartFailureCase>& info) { return info.param.name; });

// A save that reads cleanly replaces the chart; one that fails shows its box and keeps the
// last good run; a file that has gone for a moment keeps it without a box.
TEST_F(JobTableWindow, FollowsTheTableAndKeepsTheLastGoodRunAfterAFailure) {
  const std::string path = StartOnTable("jobs.tsv", ThreeMachines);
  ShownRun first, afterFailure, edited, gone;
  QueueLook(first);
  QueueRewrite("jobs.tsv", ThousandsApart);
  QueueLook(afterFailure);
  QueueRewrite("jobs.tsv", TwoMachines);
  QueueLook(edited);
  QueueExpectReportChart(TChartStyle::Readable, "after the edit");
  backend_.Queue([&path] { std::filesystem::remove(std::filesystem::u8path(path)); });
  backend_.QueueFileChange(Form1);
  QueueLook(gone);
  RunThenClose();
  EXPECT_EQ(first, RunShownFor(ThreeMachines));
  EXPECT_EQ(afterFailure, first);
  EXPECT_EQ(edited, RunShownFor(TwoMachines));
  EXPECT_EQ(gone, edited);
  const std::vector<MessageBoxCall> boxes = {{"line 2, column 2: “1 000” has a thousands separator; write 1000",
                                              "Error in the table", MB_OK | MB_ICONWARNING}};
  EXPECT_EQ(backend_.shown, boxes);
  EXPECT_EQ(backend_.followed, std::vector<std::string>{path});
}

// Johnson's order B, C, A: the times of the chart's schedule, in the menu's language.
TEST_F(JobTableWindow, CtrlCCopiesTheTablesScheduleAsTsvInTheMenusLanguage) {
  const std::pair<const char*, std::string> cases[] = {
      {"C.UTF-8",
       "Job\tCut start\tCut finish\tWeld start\tWeld finish\tWaiting before Weld\n"
       "B\t0\t1\t1\t5\t0\nC\t1\t3\t5\t8\t2\nA\t3\t6\t8\t10\t2\n"},
      {"ru_RU.UTF-8",
       "Работа\tCut: начало\tCut: конец\tWeld: начало\tWeld: конец\tОжидание перед Weld\n"
       "B\t0\t1\t1\t5\t0\nC\t1\t3\t5\t8\t2\nA\t3\t6\t8\t10\t2\n"},
  };
  for (const auto& [locale, tsv] : cases) {
    locale_.Set(locale);
    StartOnTable("jobs.tsv", TwoMachines);
    backend_.QueueKey(Form1, ShortCut('C', scCtrl));
    RunThenClose();
    EXPECT_EQ(backend_.clipboard, tsv) << locale;
    StartAgain();
  }
}

TEST_F(JobTableWindow, F1ShowsTheTablesExplanationAndItFollowsTheTable) {
  StartOnTable("jobs.tsv", ThreeMachines);
  std::string first, second;
  backend_.QueueKey(Form1, ShortCut(KeyF1, 0));
  backend_.Queue([&] { first = backend_.textWindow.text; });
  QueueRewrite("jobs.tsv", TwoMachines);
  backend_.Queue([&] { second = backend_.textWindow.text; });
  RunThenClose();
  const auto explanation = [](const std::string& table) {
    const TTableRun run = RunOfTable(table);
    return TableExplanationText(run.Table, run.Solution, run.Run.Notes, TLanguage::English);
  };
  EXPECT_EQ(first, explanation(ThreeMachines));
  EXPECT_EQ(second, explanation(TwoMachines));
  EXPECT_NE(first, second);
  EXPECT_EQ(backend_.textWindow.title, "Алгоритм 1");
}

}  // namespace
