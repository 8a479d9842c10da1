#include "export/ExplanationDocument.h"

#include <cstdio>
#include <utility>

#include "export/Texts.h"
#include "model/Tables.h"

namespace {

// A text of the table without values; the line end that ends some of them is the layout's.
std::string Plain(const char* text) {
  std::string result = text;
  if (!result.empty() && result.back() == '\n') result.pop_back();
  return result;
}

// A text of the table with its values.
template <typename... Values>
std::string Format(const char* format, Values... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return Plain(text);
}

std::string Number(long value) { return std::to_string(value); }

std::string Span(int32_t start, int32_t finish) { return Number(start) + "–" + Number(finish); }

std::string PartList(const std::vector<int>& slots) {
  std::string list;
  for (const int slot : slots) list += (list.empty() ? "" : ", ") + Number(slot + 1);
  return list;
}

TBlock Heading(std::string text) { return {TBlockKind::Heading, std::move(text), {}, 0}; }
TBlock Sentence(std::string text) { return {TBlockKind::Sentence, std::move(text), {}, 0}; }
TBlock Table(std::vector<std::vector<std::string>> rows, int headerRows) {
  return {TBlockKind::Table, "", std::move(rows), headerRows};
}

class TWriter {
 public:
  explicit TWriter(TLanguage language) : language_(language) {}
  const char* operator()(TTextId text) const { return Text(text, language_); }

 private:
  TLanguage language_;
};

TSection PartsSection(const TExplanation& explanation, const TWriter& text) {
  std::vector<std::vector<std::string>> rows{{text(TTextId::ColumnPart), text(TTextId::ColumnMachine1),
                                              text(TTextId::ColumnMachine2), text(TTextId::ColumnGroup)}};
  for (const int slot : explanation.parts) {
    const TPart& part = Parts[slot];
    rows.push_back({Number(slot + 1), Number(part.Time[0]), Number(part.Time[1]), Number(part.Group)});
  }
  TSection section{Heading(text(TTextId::PartsHeading)), Table(std::move(rows), 1)};
  for (const int slot : explanation.leftOut) section.push_back(Sentence(Format(text(TTextId::LeftOut), slot + 1)));
  return section;
}

std::string ActionText(const TMachineAction& action, const TWriter& text) {
  switch (action.kind) {
    case TMachineActionKind::Start:
      return Format(text(action.pass == 1 ? TTextId::StartsByPass1 : TTextId::StartsByPass2), action.part + 1,
                    action.start, action.finish);
    case TMachineActionKind::Busy:
      return text(TTextId::Busy);
    case TMachineActionKind::NothingWaiting:
      break;
  }
  return text(TTextId::NothingWaiting);
}

TSection StepsSection(const TExplanation& explanation, const TWriter& text) {
  std::vector<std::vector<std::string>> rows{{text(TTextId::ColumnStep), text(TTextId::ColumnTime),
                                              text(TTextId::ColumnMachine1), text(TTextId::ColumnMachine2),
                                              text(TTextId::ColumnTimeAfter), text(TTextId::ColumnReleased)}};
  for (std::size_t index = 0; index < explanation.steps.size(); ++index) {
    const TStep& step = explanation.steps[index];
    std::string released;
    for (const TRelease& release : step.released) {
      released += (released.empty() ? "" : ", ") +
                  Format(text(TTextId::Release), release.machine + 1, release.part + 1, release.stage);
    }
    if (released.empty()) released = text(TTextId::None);
    if (index + 1 == explanation.steps.size()) released += std::string("; ") + text(TTextId::LoopEnds);
    rows.push_back({Number(static_cast<long>(index) + 1), Number(step.time), ActionText(step.machines[0], text),
                    ActionText(step.machines[1], text), Number(step.timeAfter), released});
  }
  return {Heading(text(TTextId::StepsHeading)), Table(std::move(rows), 1)};
}

// The operation of `part` on `line`; every part of an order is on both lines.
const TTimedOperation& OperationOf(const TLine& line, int part) {
  for (const TTimedOperation& operation : line) {
    if (operation.part == part) return operation;
  }
  return line.front();
}

// The cells of one part in an order: part, machine 1, machine 2, waiting.
std::vector<std::string> OrderCells(const TTwoMachineSchedule& schedule, std::size_t index) {
  const TTimedOperation& second = schedule.lines[1][index];
  const TTimedOperation& first = OperationOf(schedule.lines[0], second.part);
  return {Number(second.part + 1), Span(first.start, first.finish), Span(second.start, second.finish),
          Number(schedule.waiting[index].time)};
}

std::vector<std::string> OrderHeader(const TWriter& text) {
  return {text(TTextId::ColumnPart), text(TTextId::ColumnMachine1), text(TTextId::ColumnMachine2),
          text(TTextId::ColumnWaiting)};
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TSection OrderSection(const TExplanation& explanation, const TWriter& text) {
  std::vector<std::vector<std::string>> rows{Joined({text(TTextId::ColumnOrder)}, OrderHeader(text))};
  for (std::size_t index = 0; index < explanation.program.lines[1].size(); ++index) {
    rows.push_back(Joined({Number(static_cast<long>(index) + 1)}, OrderCells(explanation.program, index)));
  }
  return {Heading(text(TTextId::OrderHeading)), Table(std::move(rows), 1),
          Sentence(Format(text(TTextId::Makespan), explanation.program.length))};
}

std::string PeriodsText(const TIdleTime& idle, const TWriter& text) {
  std::string periods;
  for (const TPeriod& period : idle.periods)
    periods += (periods.empty() ? "" : ", ") + Span(period.start, period.finish);
  return periods.empty() ? text(TTextId::None) : periods;
}

TSection IdleSection(const TExplanation& explanation, const TWriter& text) {
  std::vector<std::vector<std::string>> rows{
      {text(TTextId::ColumnMachine), text(TTextId::ColumnPeriods), text(TTextId::ColumnTotal)}};
  for (int machine = 0; machine < 2; ++machine) {
    const TIdleTime& idle = explanation.program.idle[machine];
    rows.push_back({Number(machine + 1), PeriodsText(idle, text), Number(idle.total)});
  }
  return {Heading(text(TTextId::IdleHeading)), Table(std::move(rows), 1)};
}

TSection BestSection(const TExplanation& explanation, const TWriter& text) {
  TSection section{Sentence(Format(text(TTextId::LowerBound), explanation.lowerBound))};
  if (!explanation.best) {
    section.push_back(Sentence(Plain(text(TTextId::NothingScheduled))));
    return section;
  }
  const TBestOrders& best = *explanation.best;
  section.push_back(Sentence(Format(text(TTextId::OrdersTried), best.tried, best.length, best.count)));
  section.push_back(Sentence(Plain(text(TTextId::FirstBestOrders))));
  std::vector<std::vector<std::string>> orders;
  for (const std::vector<int>& order : best.first) orders.push_back({PartList(order)});
  section.push_back(Table(std::move(orders), 0));
  section.push_back(Sentence(explanation.programOrderIsBest ? Plain(text(TTextId::ProgramOrderIsBest))
                                                            : Format(text(TTextId::ProgramOrderIsNotBest),
                                                                     explanation.program.length, best.length)));
  return section;
}

}  // namespace

TDocument ExplanationDocument(const TExplanation& explanation, TLanguage language) {
  const TWriter text(language);
  return {PartsSection(explanation, text), StepsSection(explanation, text), OrderSection(explanation, text),
          IdleSection(explanation, text), BestSection(explanation, text)};
}

TDocument OrderCheckDocument(const TExplanation& explanation, const TOrderCheck& check, TLanguage language) {
  const TWriter text(language);
  const TTwoMachineSchedule& given = check.schedule;
  const TTwoMachineSchedule& program = explanation.program;
  std::vector<std::vector<std::string>> rows{
      {"", text(TTextId::ColumnGivenOrder), "", "", "", text(TTextId::ColumnProgramOrder)},
      Joined(Joined({text(TTextId::ColumnOrder)}, OrderHeader(text)), OrderHeader(text))};
  for (std::size_t index = 0; index < given.lines[1].size(); ++index) {
    rows.push_back(
        Joined(Joined({Number(static_cast<long>(index) + 1)}, OrderCells(given, index)), OrderCells(program, index)));
  }
  const std::vector<std::vector<std::string>> figures{
      {"", text(TTextId::ColumnGivenOrder), text(TTextId::ColumnProgramOrder)},
      {text(TTextId::RowMakespan), Number(given.length), Number(program.length)},
      {text(TTextId::RowIdleMachine1), Number(given.idle[0].total), Number(program.idle[0].total)},
      {text(TTextId::RowIdleMachine2), Number(given.idle[1].total), Number(program.idle[1].total)}};
  const std::string verdict = check.best
                                  ? Format(text(TTextId::GivenOrderIsBest), given.length)
                                  : Format(text(TTextId::GivenOrderIsNotBest), given.length, explanation.best->length);
  return {
      {Heading(Format(text(TTextId::CheckHeading), PartList(check.order).c_str(), PartList(explanation.order).c_str())),
       Table(std::move(rows), 2)},
      {Table(figures, 1), Sentence(verdict)}};
}
