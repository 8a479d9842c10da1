/*
 * Lays out the schedule explanation and the order check as sections of headings, sentences and
 * tables in the language given. A TWriter carries the run and language into every section builder,
 * supplying texts by id, times at the run's decimals and parts by label. ExplanationDocument fixes
 * the order of the sections and skips those with nothing to show. OrderCheckDocument sets the
 * given order's schedule beside the program's, row by row, at the same positions on machine 2.
 */
#include "export/ExplanationDocument.h"

#include <utility>

#include "export/GroupedCount.h"
#include "export/Texts.h"
#include "model/TimeText.h"

namespace {

std::string Count(long value) { return std::to_string(value); }

// What the sections share: the run, whose labels and decimals every cell uses, and the language.
class TWriter {
 public:
  TWriter(const TScheduleRun& run, TLanguage language) : run(run), language(language) {}

  const char* operator()(TTextId text) const { return Text(text, language); }
  std::string Time(int64_t time) const { return TimeText(time, run.Decimals); }
  std::string Span(int64_t start, int64_t finish) const { return Time(start) + "–" + Time(finish); }
  // Parts are indexes into run.Jobs, so each must be below its size.
  const std::string& Part(int part) const { return run.Jobs[part].Label; }

  // The parts' labels, ", " between two.
  std::string PartList(const std::vector<int>& parts) const {
    std::string list;
    // The separator is added only once the list holds a label, so an empty list gives an empty
    // string.
    for (const int part : parts) list += (list.empty() ? "" : ", ") + Part(part);
    return list;
  }

  const TScheduleRun& run;
  const TLanguage language;
};

TSection LeftOutSection(const TExplanation& explanation, const TWriter& text) {
  TSection section{Heading(text(TTextId::LeftOutHeading))};
  // Adds one sentence per part left out, then one naming the scheduled parts in their order.
  for (const int part : explanation.leftOut) {
    section.push_back(Sentence(TextWith<TTextId::LeftOut>(text.language, text.Part(part))));
  }
  section.push_back(Sentence(TextWith<TTextId::ScheduledPartsOnly>(text.language, text.PartList(explanation.order))));
  return section;
}

std::string ActionText(const TMachineAction& action, const TWriter& text) {
  // A start reads differently on pass 1 and on any other pass; NothingWaiting, and any kind not
  // listed, ends on the nothing-waiting text.
  switch (action.kind) {
    case TMachineActionKind::Start: {
      const std::string part = text.Part(action.part);
      const std::string start = text.Time(action.start);
      const std::string finish = text.Time(action.finish);
      return action.pass == 1 ? TextWith<TTextId::StartsByPass1>(text.language, part, start, finish)
                              : TextWith<TTextId::StartsByPass2>(text.language, part, start, finish);
    }
    case TMachineActionKind::Busy:
      return text(TTextId::Busy);
    case TMachineActionKind::NothingWaiting:
      break;
  }
  return text(TTextId::NothingWaiting);
}

TSection StepsSection(const std::vector<TStep>& steps, const TWriter& text) {
  TRows rows{{text(TTextId::ColumnStep), text(TTextId::ColumnTime), text(TTextId::ColumnMachine1),
              text(TTextId::ColumnMachine2), text(TTextId::ColumnTimeAfter), text(TTextId::ColumnReleased)}};
  // Steps are shown numbered from 1, and machines in releases from 1, although both are stored
  // from 0.
  for (std::size_t index = 0; index < steps.size(); ++index) {
    const TStep& step = steps[index];
    std::string released;
    for (const TRelease& release : step.released) {
      released +=
          (released.empty() ? "" : ", ") + TextWith<TTextId::Release>(text.language, Count(release.machine + 1),
                                                                      text.Part(release.part), Count(release.stage));
    }
    if (released.empty()) released = text(TTextId::None);
    // Only the last step's cell says that the loop ends there, after its releases or the none
    // text.
    if (index + 1 == steps.size()) released += std::string("; ") + text(TTextId::LoopEnds);
    rows.push_back({Count(static_cast<long>(index) + 1), text.Time(step.time), ActionText(step.machines[0], text),
                    ActionText(step.machines[1], text), text.Time(step.timeAfter), released});
  }
  return {Heading(text(TTextId::StepsHeading)), Table(std::move(rows), 1)};
}

// The operation of `part` on `line`; every part of an order is on both lines.
const TTimedOperation& OperationOf(const TLine& line, int part) {
  // Returns the first operation of the part on the line; if none matches, it returns the line's
  // first operation.
  for (const TTimedOperation& operation : line) {
    if (operation.part == part) return operation;
  }
  return line.front();
}

// The cells of one part in an order: part, machine 1, machine 2, waiting.
std::vector<std::string> OrderCells(const TTwoMachineSchedule& schedule, std::size_t index, const TWriter& text) {
  // Rows follow machine 2's order; machine 1's operation is found by part, and the waiting entry
  // is read at the same index as machine 2's.
  const TTimedOperation& second = schedule.lines[1][index];
  const TTimedOperation& first = OperationOf(schedule.lines[0], second.part);
  return {text.Part(second.part), text.Span(first.start, first.finish), text.Span(second.start, second.finish),
          text.Time(schedule.waiting[index].time)};
}

std::vector<std::string> OrderHeader(const TWriter& text) {
  return {text(TTextId::ColumnPart), text(TTextId::ColumnMachine1), text(TTextId::ColumnMachine2),
          text(TTextId::ColumnWaiting)};
}

// Takes the first list by value and appends to it, so nested calls build one row from left to
// right.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string PeriodsText(const TIdleTime& idle, const TWriter& text) {
  std::string periods;
  for (const TPeriod& period : idle.periods) {
    periods += (periods.empty() ? "" : ", ") + text.Span(period.start, period.finish);
  }
  // With no idle periods the cell gets the none text rather than staying empty.
  return periods.empty() ? text(TTextId::None) : periods;
}

TSection RuleSection(const TWriter& text) {
  return {Heading(text(TTextId::HeadingJohnson)), Sentence(text(TTextId::RuleFirst)), Sentence(text(TTextId::RuleLast)),
          Sentence(text(TTextId::RuleTies)), Sentence(text(TTextId::RuleNames))};
}

// The labels of the places of the order, "_" for one still open: "2 4 _ _ 1".
std::string PlacesText(const std::vector<std::string>& places) {
  std::string text;
  for (const std::string& place : places) text += (text.empty() ? "" : " ") + place;
  return text;
}

// The classic hand steps, a row each: the least remaining time with its part and machine,
// where the part goes and why, and the sequence so far.
TSection JohnsonStepsSection(const TJohnsonResult& johnson, const TWriter& text) {
  TRows rows{{text(TTextId::ColumnStep), text(TTextId::ColumnLeastTime), text(TTextId::ColumnPart),
              text(TTextId::ColumnMachine), text(TTextId::ColumnPlaced), text(TTextId::ColumnSequence)}};
  // Every place starts open, and each step fills the place it chose, so each row shows the
  // sequence after that step: with three parts and a part P placed at position 2, it reads "_ _
  // P".
  std::vector<std::string> places(johnson.Order.size(), "_");
  for (std::size_t index = 0; index < johnson.Steps.size(); ++index) {
    const TJohnsonStep& step = johnson.Steps[index];
    places[step.Position] = text.Part(step.Job);
    // Machines are shown from 1, and the placed column gives the reason for placing first or last.
    rows.push_back({Count(static_cast<long>(index) + 1), text.Time(step.Time), text.Part(step.Job),
                    Count(step.Machine + 1), text(step.PlacedFirst ? TTextId::PlacedFirstWhy : TTextId::PlacedLastWhy),
                    PlacesText(places)});
  }
  return {Heading(text(TTextId::JohnsonStepsHeading)), Table(std::move(rows), 1),
          Sentence(TextWith<TTextId::LaunchSequence>(text.language, text.PartList(johnson.Order)))};
}

// The busy share of the makespan in whole per cent, rounded half up.
std::string UtilisationText(int64_t busy, int64_t length) {
  // Adding length before dividing by 2 × length rounds half up: busy 7 of length 8 gives (1400 +
  // 8) / 16 = 88; a zero makespan gives a dash.
  return length == 0 ? "—" : std::to_string((busy * 200 + length) / (2 * length));
}

// Per part in machine 2's order its time in and out on each machine, machine 2's idle time
// before it and its waiting; then the makespan and each machine's idle time and utilisation.
TSection TimesInOutSection(const TExplanation& explanation, const TWriter& text) {
  const TTwoMachineSchedule& schedule = explanation.program;
  // The first header row puts each machine's name over its first column, and the second names
  // every column.
  TRows rows{{"", text(TTextId::ColumnMachine1), "", "", text(TTextId::ColumnMachine2), "", ""},
             {text(TTextId::ColumnPart), text(TTextId::ColumnTimeIn), text(TTextId::ColumnTimeOut),
              text(TTextId::ColumnIdleBefore), text(TTextId::ColumnTimeIn), text(TTextId::ColumnTimeOut),
              text(TTextId::ColumnWaitingTime)}};
  // machine2Free is when machine 2 last finished, starting at 0, so the idle time before a part is
  // its start less that: a finish at 10 and a next start at 14 give 4.
  int64_t machine2Free = 0;
  for (std::size_t index = 0; index < schedule.lines[1].size(); ++index) {
    const TTimedOperation& second = schedule.lines[1][index];
    const TTimedOperation& first = OperationOf(schedule.lines[0], second.part);
    rows.push_back({text.Part(second.part), text.Time(first.start), text.Time(first.finish),
                    text.Time(second.start - machine2Free), text.Time(second.start), text.Time(second.finish),
                    text.Time(schedule.waiting[index].time)});
    machine2Free = second.finish;
  }
  const int64_t length = schedule.length;
  const std::string makespan = text.Time(length);
  TSection section{
      Heading(text(TTextId::TimesInOutHeading)), Table(std::move(rows), 2),
      Sentence(explanation.leftOut.empty() ? TextWith<TTextId::Makespan>(text.language, makespan)
                                           : TextWith<TTextId::ScheduledMakespan>(text.language, makespan))};
  TRows totals{{text(TTextId::ColumnMachine), text(TTextId::ColumnIdlePeriods), text(TTextId::ColumnIdleTime),
                text(TTextId::ColumnUtilisation)}};
  for (int machine = 0; machine < 2; ++machine) {
    int64_t busy = 0;
    // Busy time is the sum of the line's operation lengths; with makespan 20 and 14 busy, machine
    // 1's cell reads 20 − ΣA = 20 − 14 = 6, while machine 2's cell comes from its idle total.
    for (const TTimedOperation& operation : schedule.lines[machine]) busy += operation.finish - operation.start;
    // Machine 1 as textbooks count it, the makespan less its work: a formula, the same in every language.
    const std::string idle =
        machine == 0 ? makespan + " − ΣA = " + makespan + " − " + text.Time(busy) + " = " + text.Time(length - busy)
                     : text.Time(schedule.idle[machine].total);
    totals.push_back(
        {Count(machine + 1), PeriodsText(schedule.idle[machine], text), idle, UtilisationText(busy, length)});
  }
  section.push_back(Table(std::move(totals), 1));
  return section;
}

// What the simulation's steps speak of, then the parts with their groups and the steps.
TSection ProgramRunSection(const TExplanation& explanation, const TWriter& text) {
  TSection section{Heading(text(TTextId::ProgramRunHeading)), Sentence(text(TTextId::PassMeaning)),
                   Sentence(text(TTextId::StageMeaning))};
  TRows rows{{text(TTextId::ColumnPart), text(TTextId::ColumnMachine1), text(TTextId::ColumnMachine2),
              text(TTextId::ColumnGroup)}};
  // Parts appear in explanation.parts order, with both machines' times and their group.
  for (const int part : explanation.parts) {
    const TRunJob& job = text.run.Jobs[part];
    rows.push_back({job.Label, text.Time(job.Times[0]), text.Time(job.Times[1]), Count(job.Group)});
  }
  section.push_back(Table(std::move(rows), 1));
  return section;
}

// How many of the best orders are Johnson-consistent, and the first of them, one a row.
void AddFirstBestOrders(TSection& section, const TBestOrders& best, const TWriter& text) {
  // The table of best orders has no header rows and holds one order per row.
  section.push_back(Sentence(
      TextWith<TTextId::JohnsonConsistentOrders>(text.language, GroupedCount(best.consistent, text.language))));
  section.push_back(Sentence(text(TTextId::FirstBestOrders)));
  TRows orders;
  for (const std::vector<int>& order : best.first) orders.push_back({text.PartList(order)});
  section.push_back(Table(std::move(orders), 0));
}

std::string OrdersTried(const TBestOrders& best, bool ofScheduledParts, const TWriter& text) {
  const std::string tried = GroupedCount(best.tried, text.language);
  const std::string length = text.Time(best.length);
  const std::string count = GroupedCount(best.count, text.language);
  return ofScheduledParts ? TextWith<TTextId::ScheduledOrdersTried>(text.language, tried, length, count)
                          : TextWith<TTextId::OrdersTried>(text.language, tried, length, count);
}

// Only BestSection calls this, after checking that best exists, so the not-best case can read its
// length.
std::string ProgramVerdict(const TExplanation& explanation, bool ofScheduledParts, const TWriter& text) {
  if (explanation.programOrderIsBest) {
    return text(ofScheduledParts ? TTextId::ProgramOrderIsBestOfScheduled : TTextId::ProgramOrderIsBest);
  }
  const std::string program = text.Time(explanation.program.length);
  const std::string best = text.Time(explanation.best->length);
  return ofScheduledParts ? TextWith<TTextId::ProgramOrderIsNotBestOfScheduled>(text.language, program, best)
                          : TextWith<TTextId::ProgramOrderIsNotBest>(text.language, program, best);
}

// Of the scheduled parts; where parts are left out, each figure says so, and the verdict is
// followed by what all parts reach where that differs.
TSection BestSection(const TExplanation& explanation, const TWriter& text) {
  // Figures count only the scheduled parts whenever all parts' figures are present alongside them.
  const bool ofScheduledParts = explanation.allParts.has_value();
  const std::string bound = text.Time(explanation.lowerBound);
  TSection section{Heading(text(TTextId::OptimalOrdersHeading)),
                   Sentence(ofScheduledParts ? TextWith<TTextId::ScheduledLowerBound>(text.language, bound)
                                             : TextWith<TTextId::LowerBound>(text.language, bound))};
  // With no best figures, the section ends after the lower bound.
  if (!explanation.best) {
    section.push_back(Sentence(text(TTextId::NothingScheduled)));
    return section;
  }
  section.push_back(Sentence(OrdersTried(*explanation.best, ofScheduledParts, text)));
  AddFirstBestOrders(section, *explanation.best, text);
  section.push_back(Sentence(ProgramVerdict(explanation, ofScheduledParts, text)));
  // The length that all parts reach is added only where it differs from the program's.
  if (ofScheduledParts && explanation.allParts->best.length != explanation.program.length) {
    section.push_back(
        Sentence(TextWith<TTextId::AllPartsReachMore>(text.language, text.Time(explanation.allParts->best.length))));
  }
  return section;
}

TSection AllPartsSection(const TAllPartsFigures& all, const TWriter& text) {
  const std::string tried = GroupedCount(all.best.tried, text.language);
  const std::string length = text.Time(all.best.length);
  const std::string count = GroupedCount(all.best.count, text.language);
  TSection section{Heading(text(TTextId::AllPartsHeading)),
                   Sentence(TextWith<TTextId::AllPartsLowerBound>(text.language, text.Time(all.lowerBound))),
                   Sentence(TextWith<TTextId::AllPartsOrdersTried>(text.language, tried, length, count))};
  AddFirstBestOrders(section, all.best, text);
  return section;
}

}  // namespace

// Notes and left-out parts appear only when present, the hand steps and times only for a nonempty
// order, and the all-parts section only when its figures exist.
TDocument ExplanationDocument(const TScheduleRun& run, const TExplanation& explanation, TLanguage language) {
  const TWriter text(run, language);
  TDocument document;
  if (!run.Notes.Empty()) document.push_back(NotesSection(run.Notes, language));
  if (!explanation.leftOut.empty()) document.push_back(LeftOutSection(explanation, text));
  document.push_back(RuleSection(text));
  if (!explanation.order.empty()) {
    document.push_back(JohnsonStepsSection(explanation.johnson, text));
    document.push_back(TimesInOutSection(explanation, text));
  }
  document.push_back(BestSection(explanation, text));
  if (explanation.allParts) document.push_back(AllPartsSection(*explanation.allParts, text));
  document.push_back(ProgramRunSection(explanation, text));
  document.push_back(StepsSection(run.Steps, text));
  return document;
}

TDocument OrderCheckDocument(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                             TLanguage language) {
  const TWriter text(run, language);
  const TTwoMachineSchedule& given = check.schedule;
  const TTwoMachineSchedule& program = explanation.program;
  // The header rows hold the order column plus four columns per schedule, with each schedule's
  // name standing over the first of its four columns (indexes 1 and 5).
  TRows rows{{"", text(TTextId::ColumnGivenOrder), "", "", "", text(TTextId::ColumnProgramOrder)},
             Joined(Joined({text(TTextId::ColumnOrder)}, OrderHeader(text)), OrderHeader(text))};
  // Rows follow the given order's machine 2 line and read the program's schedule at the same
  // indexes, so the program's schedule needs at least as many operations there.
  for (std::size_t index = 0; index < given.lines[1].size(); ++index) {
    rows.push_back(Joined(Joined({Count(static_cast<long>(index) + 1)}, OrderCells(given, index, text)),
                          OrderCells(program, index, text)));
  }
  const TRows figures{
      {"", text(TTextId::ColumnGivenOrder), text(TTextId::ColumnProgramOrder)},
      {text(TTextId::RowMakespan), text.Time(given.length), text.Time(program.length)},
      {text(TTextId::RowIdleMachine1), text.Time(given.idle[0].total), text.Time(program.idle[0].total)},
      {text(TTextId::RowIdleMachine2), text.Time(given.idle[1].total), text.Time(program.idle[1].total)}};
  const bool ofScheduledParts = !explanation.leftOut.empty();
  const std::string length = text.Time(given.length);
  // The empty best length is used only by the not-best verdicts.
  const std::string best = explanation.best ? text.Time(explanation.best->length) : "";
  std::string verdict;
  if (check.best) {
    verdict = ofScheduledParts ? TextWith<TTextId::GivenOrderIsBestOfScheduled>(language, length)
                               : TextWith<TTextId::GivenOrderIsBest>(language, length);
  } else {
    verdict = ofScheduledParts ? TextWith<TTextId::GivenOrderIsNotBestOfScheduled>(language, length, best)
                               : TextWith<TTextId::GivenOrderIsNotBest>(language, length, best);
  }
  TSection heading{
      Heading(TextWith<TTextId::CheckHeading>(language, text.PartList(check.order), text.PartList(explanation.order))),
      Table(std::move(rows), 2)};
  if (ofScheduledParts) {
    heading.push_back(
        Sentence(TextWith<TTextId::CheckCountsScheduledParts>(language, text.PartList(explanation.leftOut))));
  }
  // Returns two sections: the heading with the side-by-side table and any scheduled-parts note,
  // then the figures and the verdict.
  return {heading, {Table(figures, 1), Sentence(verdict)}};
}
