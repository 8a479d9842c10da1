#include "export/ExplanationText.h"

#include <cstdio>

#include "export/ExplanationTexts.h"
#include "export/TextTable.h"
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
  const char* operator()(TExplanationText text) const { return Text(text, language_); }

 private:
  TLanguage language_;
};

std::string PartsText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow({text(TExplanationText::ColumnPart), text(TExplanationText::ColumnMachine1),
                text(TExplanationText::ColumnMachine2), text(TExplanationText::ColumnGroup)});
  for (const int slot : explanation.parts) {
    const TPart& part = Parts[slot];
    table.AddRow({Number(slot + 1), Number(part.Time[0]), Number(part.Time[1]), Number(part.Group)});
  }
  std::string result = std::string(text(TExplanationText::PartsHeading)) + "\n" + table.Text();
  for (const int slot : explanation.leftOut) result += Format(text(TExplanationText::LeftOut), slot + 1);
  return result;
}

std::string ActionText(const TMachineAction& action, const TWriter& text) {
  switch (action.kind) {
    case TMachineActionKind::Start:
      return Format(text(action.pass == 1 ? TExplanationText::StartsByPass1 : TExplanationText::StartsByPass2),
                    action.part + 1, action.start, action.finish);
    case TMachineActionKind::Busy:
      return text(TExplanationText::Busy);
    case TMachineActionKind::NothingWaiting:
      break;
  }
  return text(TExplanationText::NothingWaiting);
}

std::string StepsText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow({text(TExplanationText::ColumnStep), text(TExplanationText::ColumnTime),
                text(TExplanationText::ColumnMachine1), text(TExplanationText::ColumnMachine2),
                text(TExplanationText::ColumnTimeAfter), text(TExplanationText::ColumnReleased)});
  for (std::size_t index = 0; index < explanation.steps.size(); ++index) {
    const TStep& step = explanation.steps[index];
    std::string released;
    for (const TRelease& release : step.released) {
      released += (released.empty() ? "" : ", ") +
                  Format(text(TExplanationText::Release), release.machine + 1, release.part + 1, release.stage);
    }
    if (released.empty()) released = text(TExplanationText::None);
    if (index + 1 == explanation.steps.size()) released += std::string("; ") + text(TExplanationText::LoopEnds);
    table.AddRow({Number(static_cast<long>(index) + 1), Number(step.time), ActionText(step.machines[0], text),
                  ActionText(step.machines[1], text), Number(step.timeAfter), released});
  }
  return std::string(text(TExplanationText::StepsHeading)) + "\n" + table.Text();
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
  return {text(TExplanationText::ColumnPart), text(TExplanationText::ColumnMachine1),
          text(TExplanationText::ColumnMachine2), text(TExplanationText::ColumnWaiting)};
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string OrderText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow(Joined({text(TExplanationText::ColumnOrder)}, OrderHeader(text)));
  for (std::size_t index = 0; index < explanation.program.lines[1].size(); ++index) {
    table.AddRow(Joined({Number(static_cast<long>(index) + 1)}, OrderCells(explanation.program, index)));
  }
  return std::string(text(TExplanationText::OrderHeading)) + "\n" + table.Text() +
         Format(text(TExplanationText::Makespan), explanation.program.length);
}

std::string PeriodsText(const TIdleTime& idle, const TWriter& text) {
  std::string periods;
  for (const TPeriod& period : idle.periods)
    periods += (periods.empty() ? "" : ", ") + Span(period.start, period.finish);
  return periods.empty() ? text(TExplanationText::None) : periods;
}

std::string IdleText(const TExplanation& explanation, const TWriter& text) {
  TTextTable table;
  table.AddRow({text(TExplanationText::ColumnMachine), text(TExplanationText::ColumnPeriods),
                text(TExplanationText::ColumnTotal)});
  for (int machine = 0; machine < 2; ++machine) {
    const TIdleTime& idle = explanation.program.idle[machine];
    table.AddRow({Number(machine + 1), PeriodsText(idle, text), Number(idle.total)});
  }
  return std::string(text(TExplanationText::IdleHeading)) + "\n" + table.Text();
}

std::string BestText(const TExplanation& explanation, const TWriter& text) {
  std::string result = Format(text(TExplanationText::LowerBound), explanation.lowerBound);
  if (!explanation.best) return result + text(TExplanationText::NothingScheduled);
  const TBestOrders& best = *explanation.best;
  result += Format(text(TExplanationText::OrdersTried), best.tried, best.length, best.count);
  result += text(TExplanationText::FirstBestOrders);
  for (const std::vector<int>& order : best.first) result += "  " + PartList(order) + "\n";
  if (explanation.programOrderIsBest) return result + text(TExplanationText::ProgramOrderIsBest);
  return result + Format(text(TExplanationText::ProgramOrderIsNotBest), explanation.program.length, best.length);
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
  table.AddRow({"", text(TExplanationText::ColumnGivenOrder), "", "", "", text(TExplanationText::ColumnProgramOrder)});
  table.AddRow(Joined(Joined({text(TExplanationText::ColumnOrder)}, OrderHeader(text)), OrderHeader(text)));
  for (std::size_t index = 0; index < given.lines[1].size(); ++index) {
    table.AddRow(
        Joined(Joined({Number(static_cast<long>(index) + 1)}, OrderCells(given, index)), OrderCells(program, index)));
  }
  TTextTable figures;
  figures.AddRow({"", text(TExplanationText::ColumnGivenOrder), text(TExplanationText::ColumnProgramOrder)});
  figures.AddRow({text(TExplanationText::RowMakespan), Number(given.length), Number(program.length)});
  figures.AddRow({text(TExplanationText::RowIdleMachine1), Number(given.idle[0].total), Number(program.idle[0].total)});
  figures.AddRow({text(TExplanationText::RowIdleMachine2), Number(given.idle[1].total), Number(program.idle[1].total)});
  std::string result =
      Format(text(TExplanationText::CheckHeading), PartList(check.order).c_str(), PartList(explanation.order).c_str()) +
      table.Text() + "\n" + figures.Text();
  if (check.best) return result + Format(text(TExplanationText::GivenOrderIsBest), given.length);
  return result + Format(text(TExplanationText::GivenOrderIsNotBest), given.length, explanation.best->length);
}
