#pragma once
// What the page's chart shows: the run of the data that read cleanly last, of the seed's data
// file or of a job table, and what the page asks of it, written for that kind of data: the
// schedule's TSV and HTML, the data as a table, the explanation, computed the first time it is
// asked for, the check of an order typed in the page and the verdict on an answer typed there,
// with the run of its order for the student's chart.

#include <optional>
#include <string>

#include "analysis/Explanation.h"
#include "export/AnswerVerdict.h"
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

  // Judges the answer of the page's fields: the order as lumivor-report --check reads it, and
  // the figures claimed each in its own field, an empty one claiming nothing. Until the data
  // or the next answer change them, AnswerJson is the "answer" object of --check's --json, or
  // "null" when the order is none or a claim cannot be judged; AnswerHtml the verdict, a
  // sentence a line, or which field cannot be judged and why, "" without an order; GivenRun
  // the run of the order, for its chart, null without one.
  void JudgeAnswer(const std::string& order, const std::string& makespan, const std::string& idle, TLanguage language);
  const std::string& AnswerJson() const { return answerJson_; }
  const std::string& AnswerHtml() const { return answerHtml_; }
  const TScheduleRun* GivenRun() const { return given_ ? &*given_ : nullptr; }

 private:
  const TExplanation& Explained();
  std::optional<TAnswerGround> AnswerGround(const std::string& order);
  void ForgetAnswer();

  TScheduleRun seed_;
  std::optional<TExplanation> explanation_;  // of `seed_`, once asked for
  std::optional<TTableRun> table_;
  std::string answerJson_ = "null";
  std::string answerHtml_;
  std::optional<TScheduleRun> given_;
};
