#include "PageShown.h"

#include <utility>
#include <vector>

#include "PagePreview.h"
#include "PageTexts.h"
#include "analysis/OrderCheck.h"
#include "analysis/OrderParsing.h"
#include "answer/AnswerReading.h"
#include "export/ExplanationHtml.h"
#include "export/MarkupText.h"
#include "export/OrderProblemText.h"
#include "export/RunJson.h"
#include "export/ScheduleRows.h"
#include "export/ScheduleTsv.h"
#include "export/TableExplanationText.h"
#include "export/TableJson.h"
#include "export/TableTsv.h"
#include "export/Texts.h"
#include "flowshop/PermutationSchedule.h"
#include "tablerun/JobOrderReading.h"

namespace {

// The check of an order of the data file's parts typed in the page, or why it is none;
// nothing when it holds no number.
struct TTypedOrder {
  std::optional<TOrderCheck> check;
  std::optional<TOrderProblem> problem;
};

TTypedOrder CheckTypedOrder(const std::string& order, const TExplanation& explanation) {
  std::vector<int> numbers;
  TTypedOrder typed;
  // ParseOrder reads up to the first NUL: one typed in the field makes no order of the text, not a shorter one.
  if (order.find('\0') != std::string::npos) return typed;
  if (!ParseOrder(order.c_str(), TOrderSeparators::CommasOrSpaces, numbers)) return typed;
  const TOrderProblem problem = FindOrderProblem(explanation, numbers);
  if (problem.fault == TOrderFault::None) {
    typed.check = CheckOrder(explanation, numbers);
  } else {
    typed.problem = problem;
  }
  return typed;
}

// An order of a table's jobs typed in the page; a NUL in it makes it name no job, as it makes
// no order of the data file's parts.
TJobOrderReading TypedJobOrder(const std::string& order, const TJobTable& table) {
  if (order.find('\0') != std::string::npos) return {{}, TJobOrderFault::Empty, ""};
  return ReadJobOrder(order, table.JobNames);
}

std::string Paragraph(const std::string& text) { return "<p>" + EscapedMarkup(text) + "</p>"; }

// The verdict's text, a sentence a line, as paragraphs; the figures, indented, as a list.
std::string VerdictHtml(const std::string& text) {
  std::string html;
  bool inList = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    if ((indent > 0) != inList) html += inList ? "</ul>" : "<ul>";
    inList = indent > 0;
    html += inList ? "<li>" + EscapedMarkup(line.substr(indent)) + "</li>" : Paragraph(line);
  }
  return html + (inList ? "</ul>" : "");
}

// Why the field of the figure cannot be judged on the ground, in a sentence.
std::string UnjudgedText(TFigureKind kind, const TAnswerGround& ground, TLanguage language) {
  const std::string decimals = std::to_string(ground.Names.Decimals);
  if (kind == TFigureKind::Makespan) return TextWith<TTextId::PageMakespanUnjudged>(language, decimals);
  return TextWith<TTextId::PageIdleUnjudged>(language, std::to_string(ground.Names.Machines.size()), decimals);
}

}  // namespace

void TPageShown::ShowSeed(TScheduleRun run) {
  seed_ = std::move(run);
  explanation_.reset();
  table_.reset();
  ForgetAnswer();
}

void TPageShown::ShowTable(TTableRun run) {
  table_ = std::move(run);
  ForgetAnswer();
}

void TPageShown::ForgetAnswer() {
  answerJson_ = "null";
  answerHtml_.clear();
  given_.reset();
}

const TExplanation& TPageShown::Explained() {
  if (!explanation_) explanation_ = ExplainRun(seed_);
  return *explanation_;
}

std::string TPageShown::ScheduleTsv(TLanguage language) const {
  if (table_) return TableScheduleTsv(table_->Table, table_->Solution.Schedule, language);
  return ::ScheduleTsv(ProgramScheduleRows(seed_), seed_.Decimals, language);
}

std::string TPageShown::ScheduleHtml(TLanguage language) const {
  if (table_) return TableScheduleHtml(table_->Table, table_->Solution.Schedule, language);
  return ::ScheduleHtml(ProgramScheduleRows(seed_), seed_.Decimals, language);
}

// The data file's as it is laid out, a column per part; a table's as it reads, a row per job.
std::string TPageShown::DataHtml(TLanguage language) const {
  return table_ ? JobRowsHtml(Run(), language, Run().Jobs.size()) : DataTableHtml(seed_, language);
}

std::string TPageShown::ChartDescription(TLanguage language) const { return ::ChartDescription(Run(), language); }

std::string TPageShown::ExplanationJson() {
  return table_ ? TableExplanationJson(*table_) : ::ExplanationJson(seed_, Explained());
}

std::string TPageShown::ExplanationHtml(TLanguage language) {
  if (table_) return TableExplanationHtml(table_->Table, table_->Solution, table_->Run.Notes, language);
  return ::ExplanationHtml(seed_, Explained(), language);
}

std::string TPageShown::OrderCheckJson(const std::string& order) {
  if (table_) {
    const TJobOrderReading reading = TypedJobOrder(order, table_->Table);
    if (reading.Fault != TJobOrderFault::None) return "null";
    return TableOrderCheckJson(*table_, ScheduleInOrder(table_->Table.Times, reading.Order));
  }
  const TTypedOrder typed = CheckTypedOrder(order, Explained());
  return typed.check ? ::OrderCheckJson(seed_, *typed.check) : "null";
}

std::string TPageShown::OrderCheckHtml(const std::string& order, TLanguage language) {
  if (table_) {
    const TJobOrderReading reading = TypedJobOrder(order, table_->Table);
    if (reading.Fault == TJobOrderFault::Empty) return "";
    if (reading.Fault != TJobOrderFault::None) return Paragraph(JobOrderProblemText(reading, language));
    const TFlowSchedule given = ScheduleInOrder(table_->Table.Times, reading.Order);
    return TableOrderCheckHtml(table_->Table, table_->Solution, given, language);
  }
  const TTypedOrder typed = CheckTypedOrder(order, Explained());
  if (typed.check) return ::OrderCheckHtml(seed_, Explained(), *typed.check, language);
  if (typed.problem) return Paragraph(OrderProblemText(Explained(), *typed.problem, language));
  return "";
}

// As lumivor-report --check reads the order: the data file's part numbers with dashes, commas
// or spaces between them, a table's jobs by their names or numbers. A NUL makes the text no order.
std::optional<TAnswerGround> TPageShown::AnswerGround(const std::string& order) {
  if (order.find('\0') != std::string::npos) return std::nullopt;
  if (table_) {
    TJobOrderReading reading;
    return TableAnswerGround(*table_, order, reading);
  }
  std::vector<int> numbers;
  if (!ReadPartNumbers(order, numbers)) return std::nullopt;
  TOrderProblem problem;
  return SeedAnswerGround(Explained(), seed_.Decimals, numbers, problem);
}

void TPageShown::JudgeAnswer(const std::string& order, const std::string& makespan, const std::string& idle,
                             TLanguage language) {
  ForgetAnswer();
  const std::optional<TAnswerGround> ground = AnswerGround(order);
  if (!ground) return;
  given_ = table_ ? RunOfSchedule(table_->Table, ScheduleInOrder(ground->Times, ground->Order), table_->Run.Notes)
                  : RunInOrder(seed_, SchedulePermutation(Explained().times, ground->Order));
  // Each field is judged alone first, so that a field that cannot be is named.
  std::vector<TClaim> claims;
  for (const auto& [kind, field] : {std::pair{TFigureKind::Makespan, &makespan}, {TFigureKind::Idle, &idle}}) {
    std::vector<TClaim> own;
    TAnswerVerdict alone;
    if (!ReadFieldClaim(kind, *field, own).empty() || !::JudgeAnswer(*ground, own, language, alone).empty()) {
      answerHtml_ = Paragraph(UnjudgedText(kind, *ground, language));
      return;
    }
    claims.insert(claims.end(), own.begin(), own.end());
  }
  TAnswerVerdict verdict;
  ::JudgeAnswer(*ground, claims, language, verdict);  // each claim is judged above
  answerJson_ = verdict.Json;
  answerHtml_ = VerdictHtml(verdict.Text);
}
