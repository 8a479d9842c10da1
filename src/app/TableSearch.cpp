#include "app/TableSearch.h"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

#include "app/ExplanationWindow.h"
#include "app/Lumivor_U.h"
#include "app/SourceDataState.h"

namespace {

// One search at a time. Each start counts a generation: a run handed over by a search of an
// older one is left unshown.
class TBackgroundSearch {
 public:
  ~TBackgroundSearch() { Stop(); }

  void Start(TForm1& form, const TTableRun& shown) {
    Stop();
    stop_ = false;
    const int generation = ++generation_;
    thread_ = std::thread([this, &form, generation, stopped = shown]() mutable {
      TSolvingOptions options;
      options.Progress = [this](const TSolvingProgress&) { return !stop_; };
      auto run = std::make_shared<TTableRun>(ResumeTableRun(std::move(stopped), options));
      if (run->Solution.Stopped) return;
      form.PostToWindowThread([this, &form, generation, run] { Show(form, generation, std::move(*run)); });
    });
  }

  void Stop() {
    ++generation_;
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
  }

 private:
  // On the window's thread.
  void Show(TForm1& form, int generation, TTableRun run) {
    if (generation != generation_) return;
    thread_.join();  // it has handed its run over: it ends now
    SourceDataState.Table = std::move(run);
    SourceDataState.Run = SourceDataState.Table->Run;
    form.DrawChart();
    ExplanationFollowsData(form);
  }

  std::thread thread_;
  std::atomic<bool> stop_{false};
  int generation_ = 0;  // read and written on the window's thread alone
};

TBackgroundSearch BackgroundSearch;

}  // namespace

TSolvingOptions BeforeSearchOptions() {
  TSolvingOptions options;
  options.StopBeforeSearch = true;
  return options;
}

bool AwaitsSearch(const TTableRun& run) {
  const TFlowShopSolution& solution = run.Solution;
  return solution.Method == TFlowShopMethod::Best && solution.Stopped && !solution.Search;
}

void SearchShownTable(TForm1& form) {
  const std::optional<TTableRun>& table = SourceDataState.Table;
  if (table && AwaitsSearch(*table)) BackgroundSearch.Start(form, *table);
}

void StopTableSearch() { BackgroundSearch.Stop(); }
