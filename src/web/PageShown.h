#pragma once
// What the page's chart shows: the run of the data that read cleanly last, of the seed's data
// file or of a job table, and what the page asks of it, written for that kind of data: the
// schedule's TSV and HTML, the data as a table, the explanation, computed the first time it is
// asked for, and the check of an order typed in the page.

#include <optional>
#include <string>

#include "analysis/Explanation.h"
#include "export/Language.h"
#include "model/ScheduleRun.h"
#include "tablerun/TableRun.h"

class TPageShown {
 public:
  void ShowSeed(TScheduleRun run);
  void ShowTable(TTableRun run);

  // The chart's run, which a table's names and times fill as the data file's do.
  const TScheduleRun& Run() const { return table_ ? table_->Run : seed_; }
  // Null for the data file's.
  const TTableRun* Table() const { return table_ ? &*table_ : nullptr; }

  std::string ScheduleTsv(TLanguage language) const;
  std::string ScheduleHtml(TLanguage language) const;
  std::string DataHtml(TLanguage language) const;
  std::string ChartDescription(TLanguage language) const;

  // The "explanation" object of lumivor-report --explain --json. Tries every order of the
  // data file's parts the first time it is asked for them.
  std::string ExplanationJson();
  std::string ExplanationHtml(TLanguage language);

  // The "check" object of lumivor-report --order --json for the order typed; "null" when it is
  // no order of the scheduled parts or jobs.
  std::string OrderCheckJson(const std::string& order);
  // The check as HTML, or why the order is none in a sentence; "" when it names no part or job.
  std::string OrderCheckHtml(const std::string& order, TLanguage language);

 private:
  const TExplanation& Explained();

  TScheduleRun seed_;
  std::optional<TExplanation> explanation_;  // of `seed_`, once asked for
  std::optional<TTableRun> table_;
};
