#include "export/ExplanationText.h"

#include <cstdio>

#include "export/TextTable.h"
#include "export/Texts.h"
#include "model/Tables.h"

namespace {

template <typename... Values>
std::string Format(const char* format, Values... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string Number(long value) { return std::to_string(value); }

std::string Span(int32_t start, int32_t finish) { return Number(start) + "–" + Number(finish); }

std::string PartList(const std::vector<int>& slots) {
  std::string list;
  for (const int slot : slots) list += (list.empty() ? "" : ", ") + Number(slot + 1);
  return list;
}

class TWriter {
 public:
  explicit TWriter(TLanguage language) : language_(language) {}
  const char* operator()(TTextId text) const { return Text(text, language_); }

 private:
  TLanguage language_;
};

std::string PartsText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow({text(TTextId::ColumnPart), text(TTextId::ColumnMachine1), text(TTextId::ColumnMachine2),
                text(TTextId::ColumnGroup)});
  for (const int slot : explanation.parts) {
    const TPart& part = Parts[slot];
    table.AddRow({Number(slot + 1), Number(part.Time[0]), Number(part.Time[1]), Number(part.Group)});
  }
  std::string result = std::string(text(TTextId::PartsHeading)) + "\n" + table.Text();
  for (const int slot : explanation.leftOut) result += Format(text(TTextId::LeftOut), slot + 1);
  return result;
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

std::string StepsText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow({text(TTextId::ColumnStep), text(TTextId::ColumnTime), text(TTextId::ColumnMachine1),
                text(TTextId::ColumnMachine2), text(TTextId::ColumnTimeAfter), text(TTextId::ColumnReleased)});
  for (std::size_t index = 0; index < explanation.steps.size(); ++index) {
    const TStep& step = explanation.steps[index];
    std::string released;
    for (const TRelease& release : step.released) {
      released += (released.empty() ? "" : ", ") +
                  Format(text(TTextId::Release), release.machine + 1, release.part + 1, release.stage);
    }
    if (released.empty()) released = text(TTextId::None);
    if (index + 1 == explanation.steps.size()) released += std::string("; ") + text(TTextId::LoopEnds);
    table.AddRow({Number(static_cast<long>(index) + 1), Number(step.time), ActionText(step.machines[0], text),
                  ActionText(step.machines[1], text), Number(step.timeAfter), released});
  }
  return std::string(text(TTextId::StepsHeading)) + "\n" + table.Text();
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

std::string OrderText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow(Joined({text(TTextId::ColumnOrder)}, OrderHeader(text)));
  for (std::size_t index = 0; index < explanation.program.lines[1].size(); ++index) {
    table.AddRow(Joined({Number(static_cast<long>(index) + 1)}, OrderCells(explanation.program, index)));
  }
  return std::string(text(TTextId::OrderHeading)) + "\n" + table.Text() +
         Format(text(TTextId::Makespan), explanation.program.length);
}

std::string PeriodsText(const TIdleTime& idle, const TWriter& text) {
  std::string periods;
  for (const TPeriod& period : idle.periods)
    periods += (periods.empty() ? "" : ", ") + Span(period.start, period.finish);
  return periods.empty() ? text(TTextId::None) : periods;
}

std::string IdleText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow({text(TTextId::ColumnMachine), text(TTextId::ColumnPeriods), text(TTextId::ColumnTotal)});
  for (int machine = 0; machine < 2; ++machine) {
    const TIdleTime& idle = explanation.program.idle[machine];
    table.AddRow({Number(machine + 1), PeriodsText(idle, text), Number(idle.total)});
  }
  return std::string(text(TTextId::IdleHeading)) + "\n" + table.Text();
}

std::string BestText(const TExplanation& explanation, const TWriter& text) {
  std::string result = Format(text(TTextId::LowerBound), explanation.lowerBound);
  if (!explanation.best) return result + text(TTextId::NothingScheduled);
  const TBestOrders& best = *explanation.best;
  result += Format(text(TTextId::OrdersTried), best.tried, best.length, best.count);
  result += text(TTextId::FirstBestOrders);
  for (const std::vector<int>& order : best.first) result += "  " + PartList(order) + "\n";
  if (explanation.programOrderIsBest) return result + text(TTextId::ProgramOrderIsBest);
  return result + Format(text(TTextId::ProgramOrderIsNotBest), explanation.program.length, best.length);
}

}  // namespace

std::string ExplanationText(const TExplanation& explanation, TLanguage language) {
  const TWriter text(language);
  return PartsText(explanation, text) + "\n" + StepsText(explanation, text) + "\n" + OrderText(explanation, text) +
         "\n" + IdleText(explanation, text) + "\n" + BestText(explanation, text);
}

std::string OrderCheckText(const TExplanation& explanation, const TOrderCheck& check, TLanguage language) {
  const TWriter text(language);
  const TTwoMachineSchedule& given = check.schedule;
  const TTwoMachineSchedule& program = explanation.program;
  TTextTable table;
  table.AddRow({"", text(TTextId::ColumnGivenOrder), "", "", "", text(TTextId::ColumnProgramOrder)});
  table.AddRow(Joined(Joined({text(TTextId::ColumnOrder)}, OrderHeader(text)), OrderHeader(text)));
  for (std::size_t index = 0; index < given.lines[1].size(); ++index) {
    table.AddRow(
        Joined(Joined({Number(static_cast<long>(index) + 1)}, OrderCells(given, index)), OrderCells(program, index)));
  }
  TTextTable figures;
  figures.AddRow({"", text(TTextId::ColumnGivenOrder), text(TTextId::ColumnProgramOrder)});
  figures.AddRow({text(TTextId::RowMakespan), Number(given.length), Number(program.length)});
  figures.AddRow({text(TTextId::RowIdleMachine1), Number(given.idle[0].total), Number(program.idle[0].total)});
  figures.AddRow({text(TTextId::RowIdleMachine2), Number(given.idle[1].total), Number(program.idle[1].total)});
  std::string result =
      Format(text(TTextId::CheckHeading), PartList(check.order).c_str(), PartList(explanation.order).c_str()) +
      table.Text() + "\n" + figures.Text();
  if (check.best) return result + Format(text(TTextId::GivenOrderIsBest), given.length);
  return result + Format(text(TTextId::GivenOrderIsNotBest), given.length, explanation.best->length);
}
