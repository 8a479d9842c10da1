#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ScopedVariable.h"
#include "WholeRunFixture.h"
#include "WindowPictures.h"
#include "app/SourceDataState.h"
#include "app/TableSearch.h"
#include "export/TableExplanationText.h"
#include "jobtable/JobTableReading.h"
#include "platform/ShortCut.h"
#include "tablerun/TableRun.h"

namespace {

// A table of `jobs` × `machines` with times from 1 to 99, too large to be proved outright:
// the window searches it in the background.
std::string LargeTable(int jobs, int machines) {
  std::string text = "Job";
  for (int machine = 1; machine <= machines; ++machine) text += "\tM" + std::to_string(machine);
  for (int job = 1; job <= jobs; ++job) {
    text += "\nJ" + std::to_string(job);
    for (int machine = 1; machine <= machines; ++machine) {
      text += "\t" + std::to_string(1 + (job * 7919 + machine * 104729 + job * machine * 31) % 99);
    }
  }
  return text + "\n";
}

const std::string QuickSearch = LargeTable(12, 4);
const std::string OtherQuickSearch = LargeTable(13, 4);
const std::string LongSearch = LargeTable(200, 20);  // many seconds of search at the default effort

TTableRun RunOfTable(const std::string& text, const TSolvingOptions& options) {
  TTableReading reading = ReadJobTable(text, TTableRows::Detect);
  return BuildTableRun(std::move(*reading.Table), std::move(reading.Notes), TFlowShopMethod::Best, options);
}

std::string ExplanationOf(const TTableRun& run) {
  return TableExplanationText(run.Table, run.Solution, run.Run.Notes, TLanguage::English);
}

// The order and makespan a run shows, enough to tell the runs of a table apart.
std::vector<int> OrderOf(const TScheduleRun& run) {
  std::vector<int> order;
  for (const TTimedOperation& operation : run.Lines.front()) order.push_back(operation.part);
  order.push_back(static_cast<int>(run.Makespan));
  return order;
}

// How many threads the test program runs now, where the system tells.
int ThreadCount() {
  const std::filesystem::path tasks = "/proc/self/task";
  if (!std::filesystem::exists(tasks)) return 0;
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasks)) count += task.is_directory() ? 1 : 0;
  return count;
}

class TableSearchWindow : public WholeRunFixture {
 protected:
  std::string StartOnTable(const std::string& content) {
    const std::string path = folder_.Write("jobs.tsv", content);
    SourceDataState.ChosenFile = path;
    return path;
  }
  void QueueRewrite(const std::string& content) {
    backend_.Queue([this, content] { folder_.Write("jobs.tsv", content); });
    backend_.QueueFileChange(Form1);
  }
  void QueueWaitForPosted(int count) {
    backend_.Queue([this, count] { backend_.WaitForPosted(count); });
  }
  void QueueRunPosted() {
    backend_.Queue([this] { backend_.RunPosted(); });
  }
  // The chart lumivor-report would draw of the shown run at the window's size, with the
  // caption of a search under way or not.
  Picture ReportChartOf(bool searching) {
    const TClientPixels client = backend_.ClientPixels(*Form1);
    TChartView view{client.Width, client.Height, client.Scale, TChartStyle::Readable, false, TLanguage::English};
    view.Searching = searching;
    TBitmap picture(0, 0);
    TScaledPicture shown;
    return PictureOf(ShownChartView(view, SourceDataState.Run, picture, shown));
  }

  ScopedVariable locale_{"LC_ALL", "C.UTF-8"};
};

TEST_F(TableSearchWindow, ShowsTheChartBeforeTheSearchAtOnceThenTheSearchsWhenItEnds) {
  StartOnTable(QuickSearch);
  std::vector<int> before, after;
  std::string explainedBefore, explainedAfter;
  bool captionSearching = false, captionDone = false, captionsDiffer = false;
  backend_.QueueKey(Form1, ShortCut(KeyF1, 0));
  backend_.Queue([&] {
    before = OrderOf(SourceDataState.Run);
    explainedBefore = backend_.textWindow.text;
    captionSearching = ShownChart(backend_) == ReportChartOf(true);
    captionsDiffer = !(ReportChartOf(true) == ReportChartOf(false));
  });
  QueueWaitForPosted(1);
  QueueRunPosted();
  backend_.Queue([&] {
    after = OrderOf(SourceDataState.Run);
    explainedAfter = backend_.textWindow.text;
    captionDone = ShownChart(backend_) == ReportChartOf(false);
  });
  backend_.QueueClose(Form1);
  EXPECT_EQ(Run(), 0);

  const TTableRun first = RunOfTable(QuickSearch, BeforeSearchOptions());
  const TTableRun best = RunOfTable(QuickSearch, {});
  EXPECT_TRUE(AwaitsSearch(first));
  EXPECT_FALSE(AwaitsSearch(best));
  EXPECT_EQ(before, OrderOf(first.Run));
  EXPECT_EQ(after, OrderOf(best.Run));
  EXPECT_NE(before, after);  // the search shortens this table's order
  EXPECT_TRUE(captionSearching);
  EXPECT_TRUE(captionsDiffer);
  EXPECT_TRUE(captionDone);
  EXPECT_EQ(explainedBefore,
            "Searching for a shorter order: this explanation follows when the search ends.\n\n" + ExplanationOf(first));
  EXPECT_EQ(explainedAfter, ExplanationOf(best));
}

// The close stops the search at its next question and waits for its thread: none is left,
// and nothing it found is handed over.
TEST_F(TableSearchWindow, ClosingTheWindowDuringASearchStopsItAndWaitsForItsThread) {
  const int threadsBefore = ThreadCount();
  StartOnTable(LongSearch);
  int threadsDuring = 0;
  backend_.Queue([&] { threadsDuring = ThreadCount(); });
  backend_.QueueClose(Form1);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ThreadCount(), threadsBefore);
  if (threadsBefore > 0) {
    EXPECT_GT(threadsDuring, threadsBefore);
  }
  EXPECT_EQ(backend_.PostedCount(), 0);
}

// A reading during a search stops it; a run it has handed over already is never shown, and
// the new table's search brings its own.
TEST_F(TableSearchWindow, AReadingDuringASearchStopsItAndOnlyTheNewTablesRunIsShown) {
  struct Case {
    const char* name;
    const std::string& first;
    int postedBeforeRewrite;  // by the first table's search, handed over and not yet run
  };
  const Case cases[] = {{"during a long search", LongSearch, 0}, {"after a search has ended", QuickSearch, 1}};
  for (const Case& c : cases) {
    StartOnTable(c.first);
    std::vector<int> shown;
    QueueWaitForPosted(c.postedBeforeRewrite);
    QueueRewrite(OtherQuickSearch);
    QueueWaitForPosted(c.postedBeforeRewrite + 1);
    QueueRunPosted();
    backend_.Queue([&] { shown = OrderOf(SourceDataState.Run); });
    backend_.QueueClose(Form1);
    EXPECT_EQ(Run(), 0) << c.name;
    EXPECT_EQ(shown, OrderOf(RunOfTable(OtherQuickSearch, {}).Run)) << c.name;
    EXPECT_EQ(backend_.PostedCount(), c.postedBeforeRewrite + 1) << c.name;
    Application->DestroyComponents();
    SourceDataState = TSourceDataState{};
  }
}

}  // namespace
