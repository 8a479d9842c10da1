/*
 * Builds the documents of sections behind a job table's explanation and behind the check of a
 * given order. One TTableWriter is made per document, and every section reads names, times and
 * texts through it, so the table and the language stay fixed for the whole build.
 * TableExplanationDocument appends its sections in order: notes when there are any, the table, the
 * machine bounds, whatever MethodSections yields, the methods compared, the chart's schedule and
 * its idle periods. TableOrderCheckDocument puts the given order's schedule beside the chart's,
 * then their figures and a verdict that depends on whether the optimum is known.
 */
#include "export/TableExplanationDocument.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "export/GapText.h"
#include "export/MethodSections.h"
#include "export/TableWriter.h"

namespace {

int MachineCount(const TJobTable& table) { return static_cast<int>(table.MachineNames.size()); }

// The header row is the job column followed by every machine name. Each job row is its name plus
// one cell per entry of Times[job], so a row matches the header only when each job has one time
// per machine. Tables with a header row pass 1; the order list in AddOptimum has none and passes
// 0.
TSection TableSection(const TTableWriter& text) {
  TRows rows{{text(TTextId::ColumnJob)}};
  rows[0].insert(rows[0].end(), text.table.MachineNames.begin(), text.table.MachineNames.end());
  for (std::size_t job = 0; job < text.table.JobNames.size(); ++job) {
    std::vector<std::string> row{text.Job(static_cast<int>(job))};
    for (const int64_t time : text.table.Times[job]) row.push_back(text.Time(time));
    rows.push_back(std::move(row));
  }
  return {Heading(text(TTextId::TableHeading)), Table(std::move(rows), 1)};
}

// Each machine's part of the bound, so that a reader sees which machine gives it.
TSection BoundSection(const TFlowShopSolution& solution, const TTableWriter& text) {
  TRows rows{{text(TTextId::ColumnMachine), text(TTextId::ColumnLeastBefore), text(TTextId::ColumnTotal),
              text(TTextId::ColumnLeastAfter), text(TTextId::ColumnBound)}};
  const std::vector<TMachineBound> bounds = MachineBounds(text.table.Times);
  int giving = 0;  // the first machine of the greatest bound
  for (std::size_t machine = 0; machine < bounds.size(); ++machine) {
    const TMachineBound& bound = bounds[machine];
    // Strictly greater keeps the first machine on a tie. With bounds 20, 25, 25 the giving index
    // is 1, the second machine.
    if (bound.Bound() > bounds[giving].Bound()) giving = static_cast<int>(machine);
    rows.push_back({text.Machine(static_cast<int>(machine)), text.Time(bound.LeastBefore), text.Time(bound.Load),
                    text.Time(bound.LeastAfter), text.Time(bound.Bound())});
  }
  // The closing sentence quotes solution.LowerBound beside the giving machine found above, not the
  // greatest bound computed in this function.
  return {Heading(text(TTextId::BoundHeading)), Sentence(text(TTextId::BoundIntro)), Table(std::move(rows), 1),
          Sentence(TextWith<TTextId::BoundBy>(text.language, text.Time(solution.LowerBound), text.Machine(giving)))};
}

// Every order of the jobs, n!: asked only where every order was tried, of a few jobs.
long long OrdersOf(std::size_t jobs) {
  long long orders = 1;
  // The loop starts at 2 because 0! and 1! are both 1. For 5 jobs it gives 2·3·4·5 = 120. A 64-bit
  // long long holds the result exactly up to 20 jobs.
  for (std::size_t count = 2; count <= jobs; ++count) orders *= static_cast<long long>(count);
  return orders;
}

// What is known of the optimum: every order tried, with the first of the best; proved by
// Johnson or by branch and bound; reached by the lower bound; or the best found, not proved.
void AddOptimum(TSection& section, const TFlowShopSolution& solution, const TTableWriter& text) {
  const TOptimum& optimum = solution.Optimum;
  const std::string makespan = text.Time(optimum.Makespan);
  // A present Count takes precedence over every proof tested below. It is also the only case that
  // lists orders, one row per entry of First.
  if (optimum.Count) {
    section.push_back(Sentence(TextWith<TTextId::OrdersTried>(
        text.language, CountText(OrdersOf(text.table.JobNames.size())), makespan, CountText(*optimum.Count))));
    section.push_back(Sentence(text(TTextId::FirstBestOrders)));
    TRows orders;
    for (const TJobOrder& order : optimum.First) orders.push_back({text.JobList(order)});
    section.push_back(Table(std::move(orders), 0));
  } else if (optimum.Proved && solution.Johnson) {
    section.push_back(Sentence(TextWith<TTextId::OptimumByJohnson>(text.language, makespan)));
  } else if (optimum.Proved && solution.JohnsonThree && solution.JohnsonThree->Holds()) {
    section.push_back(Sentence(TextWith<TTextId::OptimumByJohnsonThree>(text.language, makespan)));
  } else if (optimum.Proved) {
    section.push_back(Sentence(TextWith<TTextId::OptimumByBranch>(text.language, makespan)));
  } else if (OptimumIsKnown(solution)) {
    section.push_back(Sentence(TextWith<TTextId::BestReachesBound>(text.language, makespan)));
  } else {
    // Neither proved nor known: the gap is the best makespan above the optimum's own lower bound.
    section.push_back(Sentence(TextWith<TTextId::BestNotProved>(text.language, makespan, text.Time(optimum.LowerBound),
                                                                GapPercentText(optimum.Makespan, optimum.LowerBound))));
  }
}

// Each method's order and makespan, and how far above the optimum, or above the lower bound
// where the optimum is not known.
TSection MethodsSection(const TFlowShopSolution& solution, const TTableWriter& text) {
  const bool known = OptimumIsKnown(solution);
  // Gaps are measured against the optimum when it is known and against the lower bound otherwise.
  // The last column's heading changes with the choice, so the reader sees which one applies.
  const int64_t reference = known ? solution.Optimum.Makespan : solution.Optimum.LowerBound;
  TRows rows{{text(TTextId::ColumnMethod), text(TTextId::ColumnJobOrder), text(TTextId::RowMakespan),
              text(known ? TTextId::ColumnAboveOptimum : TTextId::ColumnAboveBound)}};
  for (const TMethodOutcome& outcome : solution.Methods) {
    rows.push_back({text.MethodName(outcome.Method), text.JobList(outcome.Order), text.Time(outcome.Makespan),
                    GapPercentText(outcome.Makespan, reference)});
  }
  TSection section{Heading(text(TTextId::MethodsHeading)), Table(std::move(rows), 1)};
  // The optimum's sentences follow the comparison table inside the same section.
  AddOptimum(section, solution, text);
  return section;
}

// Each job in the order: its start and finish on each machine, and its waiting before each
// machine after the first.
TBlock ScheduleTable(const TFlowSchedule& schedule, const TTableWriter& text) {
  // For m machines the header has 2 + m + (m − 1) columns: order, job, the machine names, then one
  // waiting column for each machine from the second. With 3 machines that makes 7.
  const int machines = MachineCount(text.table);
  TRows rows{{text(TTextId::ColumnOrder), text(TTextId::ColumnJob)}};
  rows[0].insert(rows[0].end(), text.table.MachineNames.begin(), text.table.MachineNames.end());
  for (int machine = 1; machine < machines; ++machine) {
    rows[0].push_back(TextWith<TTextId::ColumnWaitingBefore>(text.language, text.Machine(machine)));
  }
  for (std::size_t position = 0; position < schedule.Order.size(); ++position) {
    // Rows follow the schedule's positions, and the job is looked up through Order[position].
    std::vector<std::string> row{PlaceText(position), text.Job(schedule.Order[position])};
    for (int machine = 0; machine < machines; ++machine) {
      row.push_back(text.Span(schedule.Start[position][machine], schedule.Finish[position][machine]));
    }
    // Waiting[position] fills the waiting columns, so it must hold one entry per machine after the
    // first.
    for (const int64_t waiting : schedule.Waiting[position]) row.push_back(text.Time(waiting));
    rows.push_back(std::move(row));
  }
  return Table(std::move(rows), 1);
}

std::string PeriodsText(const std::vector<TIdlePeriod>& periods, const TTableWriter& text) {
  std::string list;
  // Periods are joined with ", " as start–finish spans. A machine with no periods gets the None
  // text instead of an empty cell.
  for (const TIdlePeriod& period : periods) list += (list.empty() ? "" : ", ") + text.Span(period.Start, period.Finish);
  return list.empty() ? text(TTextId::None) : list;
}

TSection ChartSection(const TFlowShopSolution& solution, const TTableWriter& text) {
  // The heading names the method behind the chart's order, followed by its schedule and makespan.
  return {Heading(TextWith<TTextId::ChartOrderHeading>(text.language, text.MethodName(solution.Method))),
          ScheduleTable(solution.Schedule, text),
          Sentence(TextWith<TTextId::Makespan>(text.language, text.Time(solution.Schedule.Makespan)))};
}

TSection IdleSection(const TFlowSchedule& schedule, const TTableWriter& text) {
  TRows rows{{text(TTextId::ColumnMachine), text(TTextId::ColumnPeriods), text(TTextId::ColumnTotal)}};
  // Idle and IdleTotal are indexed by machine and read once for each of the table's machines.
  for (int machine = 0; machine < MachineCount(text.table); ++machine) {
    rows.push_back(
        {text.Machine(machine), PeriodsText(schedule.Idle[machine], text), text.Time(schedule.IdleTotal[machine])});
  }
  return {Heading(text(TTextId::IdleHeading)), Table(std::move(rows), 1)};
}

int64_t WaitingTotal(const TFlowSchedule& schedule) {
  // Sums every waiting entry of every position. Waits {0, 2} and {3, 1} give 6.
  int64_t total = 0;
  for (const std::vector<int64_t>& waiting : schedule.Waiting) {
    for (const int64_t time : waiting) total += time;
  }
  return total;
}

// The makespan, each machine's idle time and all the waiting of both orders.
TBlock FiguresTable(const TFlowSchedule& given, const TFlowSchedule& chart, const TTableWriter& text) {
  // The columns are a blank corner, the given order and the chart's order. The rows are the
  // makespan, one idle total per machine, then the total waiting.
  TRows rows{{"", text(TTextId::ColumnGivenOrder), text(TTextId::ColumnChartOrder)},
             {text(TTextId::RowMakespan), text.Time(given.Makespan), text.Time(chart.Makespan)}};
  for (int machine = 0; machine < MachineCount(text.table); ++machine) {
    rows.push_back({TextWith<TTextId::RowIdleOn>(text.language, text.Machine(machine)),
                    text.Time(given.IdleTotal[machine]), text.Time(chart.IdleTotal[machine])});
  }
  rows.push_back({text(TTextId::RowWaitingTotal), text.Time(WaitingTotal(given)), text.Time(WaitingTotal(chart))});
  return Table(std::move(rows), 1);
}

// Optimal or how far above the optimum where it is known; otherwise optimal where the order
// reaches the lower bound, else how far above the best found and the bound.
std::string CheckVerdict(const TFlowShopSolution& solution, const TFlowSchedule& given, const TTableWriter& text) {
  const int64_t best = solution.Optimum.Makespan;
  const int64_t bound = solution.Optimum.LowerBound;
  const std::string length = text.Time(given.Makespan);
  if (OptimumIsKnown(solution)) {
    // When the optimum is known, any makespan at or below it counts as best. Above it, the gap is
    // taken from the optimum.
    if (given.Makespan <= best) return TextWith<TTextId::GivenOrderIsBest>(text.language, length);
    return TextWith<TTextId::GivenOrderAboveOptimum>(text.language, length, text.Time(best),
                                                     GapPercentText(given.Makespan, best));
  }
  // When the optimum is unknown, equalling the lower bound is enough to call the given order
  // optimal.
  if (given.Makespan == bound) return TextWith<TTextId::GivenOrderReachesBound>(text.language, length);
  const std::string aboveBound = GapPercentText(given.Makespan, bound);
  // Shorter than the best found but above the bound: only the gap above the bound is given.
  if (given.Makespan < best) {
    return TextWith<TTextId::GivenOrderBelowBest>(text.language, length, text.Time(best), aboveBound, text.Time(bound));
  }
  // At or above the best found, both gaps are given, one above the best and one above the bound.
  return TextWith<TTextId::GivenOrderNotProved>(text.language, length, GapPercentText(given.Makespan, best),
                                                text.Time(best), aboveBound, text.Time(bound));
}

}  // namespace

TDocument TableExplanationDocument(const TJobTable& table, const TFlowShopSolution& solution,
                                   const TReadingNotes& notes, TLanguage language) {
  const TTableWriter text(table, language);
  TDocument document;
  // The notes section comes first and is left out entirely when there are no notes.
  if (!notes.Empty()) document.push_back(NotesSection(notes, language));
  document.push_back(TableSection(text));
  document.push_back(BoundSection(solution, text));
  // MethodSections may yield any number of sections, and each is moved in, in the order given.
  for (TSection& section : MethodSections(solution, text)) document.push_back(std::move(section));
  document.push_back(MethodsSection(solution, text));
  document.push_back(ChartSection(solution, text));
  document.push_back(IdleSection(solution.Schedule, text));
  return document;
}

TDocument TableOrderCheckDocument(const TJobTable& table, const TFlowShopSolution& solution, const TFlowSchedule& given,
                                  TLanguage language) {
  const TTableWriter text(table, language);
  const TFlowSchedule& chart = solution.Schedule;
  TSection schedules{
      Heading(TextWith<TTextId::TableCheckHeading>(language, text.JobList(given.Order), text.JobList(chart.Order))),
      Sentence(text(TTextId::GivenOrderSchedule)), ScheduleTable(given, text),
      Sentence(text(TTextId::ChartOrderSchedule)), ScheduleTable(chart, text)};
  // The result has two sections: the two schedules, then the figures table with the verdict
  // sentence.
  return {std::move(schedules), {FiguresTable(given, chart, text), Sentence(CheckVerdict(solution, given, text))}};
}
