/*
 * Builds the explanation's sections for each flow shop method from a solution. The Johnson and
 * three-machine Johnson sections appear only when those results are present; Palmer, CDS and NEH
 * always appear; search and branch-and-bound appear when their results are. Each section is a
 * heading followed by sentences and tables. The TTableWriter supplies texts in the chosen language
 * through its call operator and formats jobs, times, machines, machine sums and job lists.
 * Instances with up to StepsInFullUpTo jobs get full step tables; larger ones get shorter tables.
 * Most makespans are looked up by method among the solution's outcomes, while CDS, the search and
 * the branch use figures their own results carry.
 */
#include "export/MethodSections.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "export/GapText.h"

namespace {

// Every method whose steps are written is among the solution's outcomes.
int64_t MakespanBy(const TFlowShopSolution& solution, TFlowShopMethod method) {
  for (const TMethodOutcome& outcome : solution.Methods) {
    // Returns the first outcome whose method matches.
    if (outcome.Method == method) return outcome.Makespan;
  }
  return 0;
}

TBlock OrderSentence(const TJobOrder& order, int64_t makespan, const TTableWriter& text) {
  // The closing sentence of most sections: the order found and its makespan.
  return Sentence(TextWith<TTextId::MethodOrder>(text.language, text.JobList(order), text.Time(makespan)));
}

// "C, A, _, _, B".
std::string PlacesText(const std::vector<std::string>& places) {
  std::string text;
  // The separator goes only between places, so an empty list gives "".
  for (const std::string& place : places) text += (text.empty() ? "" : ", ") + place;
  return text;
}

// A job count equal to StepsInFullUpTo still counts as full.
bool InFull(const TTableWriter& text) { return static_cast<int>(text.table.JobNames.size()) <= StepsInFullUpTo; }

// The classic steps on two machines, real or virtual, named `first` and `second`: at each the
// least remaining time, its job and machine, the end it goes to, and the sequence so far with
// its open places as "_" (for many jobs the place taken instead).
void AddJohnsonSteps(TSection& section, const TJohnsonResult& johnson, const std::string& first,
                     const std::string& second, const TTableWriter& text) {
  section.push_back(Sentence(TextWith<TTextId::JohnsonIntro>(text.language, first, second)));
  const bool inFull = InFull(text);
  TRows rows{{text(TTextId::ColumnStep), text(TTextId::ColumnLeastTime), text(TTextId::ColumnJob),
              text(TTextId::ColumnMachine), text(TTextId::ColumnPlaced),
              text(inFull ? TTextId::ColumnSequence : TTextId::ColumnPosition)}};
  // There is one "_" per job at first, and each step fills the position it took. With three jobs,
  // a step placing B last turns "_, _, _" into "_, _, B", so row i shows i+1 filled places.
  std::vector<std::string> places(johnson.Order.size(), "_");
  for (std::size_t index = 0; index < johnson.Steps.size(); ++index) {
    const TJohnsonStep& step = johnson.Steps[index];
    places[step.Position] = text.Job(step.Job);
    // Machine 0 is named `first` and any other value `second`. The last cell is the whole sequence
    // so far, or for large instances only the position taken.
    rows.push_back({PlaceText(index), text.Time(step.Time), text.Job(step.Job), step.Machine == 0 ? first : second,
                    text(step.PlacedFirst ? TTextId::PlacedFirst : TTextId::PlacedLast),
                    inFull ? PlacesText(places) : PlaceText(step.Position)});
  }
  section.push_back(Table(std::move(rows), 1));
}

TSection JohnsonSection(const TJohnsonResult& johnson, int64_t makespan, const TTableWriter& text) {
  TSection section{Heading(text(TTextId::HeadingJohnson))};
  // The real machines 0 and 1 form the pair.
  AddJohnsonSteps(section, johnson, text.Machine(0), text.Machine(1), text);
  section.push_back(OrderSentence(johnson.Order, makespan, text));
  return section;
}

// "min M1 = 3.0 ≥ max M2 = 2.5: holds", or fails.
std::string ConditionText(const std::string& least, int64_t leastTime, const std::string& most, int64_t mostTime,
                          bool holds, const TTableWriter& text) {
  const std::string leastText = text.Time(leastTime);
  const std::string mostText = text.Time(mostTime);
  return holds ? TextWith<TTextId::ConditionHolds>(text.language, least, leastText, most, mostText)
               : TextWith<TTextId::ConditionFails>(text.language, least, leastText, most, mostText);
}

TSection JohnsonThreeSection(const TJohnsonThree& three, int64_t makespan, const TTableWriter& text) {
  // Both conditions compare against the largest time on the middle machine, index 1.
  const std::string& middle = text.Machine(1);
  TSection section{
      Heading(text(TTextId::HeadingJohnsonThree)),
      Sentence(ConditionText(text.Machine(0), three.MinFirst, middle, three.MaxSecond, three.FirstDominates, text)),
      Sentence(ConditionText(text.Machine(2), three.MinThird, middle, three.MaxSecond, three.ThirdDominates, text))};
  // The two virtual machines are named MachineSum(0,1) and MachineSum(1,2); their per-job times
  // come from three.Virtual.
  const std::string first = text.MachineSum(0, 1);
  const std::string second = text.MachineSum(1, 2);
  section.push_back(Sentence(TextWith<TTextId::VirtualMachines>(text.language, first, second)));
  TRows rows{{text(TTextId::ColumnJob), first, second}};
  // One row per job, holding its two virtual times.
  for (std::size_t job = 0; job < three.Virtual.size(); ++job) {
    rows.push_back(
        {text.Job(static_cast<int>(job)), text.Time(three.Virtual[job][0]), text.Time(three.Virtual[job][1])});
  }
  section.push_back(Table(std::move(rows), 1));
  AddJohnsonSteps(section, three.Johnson, first, second, text);
  section.push_back(OrderSentence(three.Johnson.Order, makespan, text));
  // The optimality sentence, naming the middle machine, appears only when three.Holds() is true;
  // otherwise the section says the order is not proved.
  section.push_back(Sentence(three.Holds() ? TextWith<TTextId::ThreeMachineOptimal>(text.language, middle)
                                           : text(TTextId::ThreeMachineNotProved)));
  return section;
}

TSection PalmerSection(const TPalmerResult& palmer, int64_t makespan, const TTableWriter& text) {
  const int machines = static_cast<int>(text.table.MachineNames.size());
  std::string weights;
  for (int machine = 0; machine < machines; ++machine) {
    // The weight of machine m among M machines is 2m+1−M. Three machines give −2, 0, 2, and four
    // give −3, −1, 1, 3.
    weights += (weights.empty() ? "" : ", ") + text.Machine(machine) + ": " + CountText(2 * machine + 1 - machines);
  }
  TRows rows{{text(TTextId::ColumnJob), text(TTextId::ColumnSlopeIndex)}};
  for (std::size_t job = 0; job < palmer.Slopes.size(); ++job) {
    rows.push_back({text.Job(static_cast<int>(job)), text.Time(palmer.Slopes[job])});
  }
  return {Heading(text(TTextId::HeadingPalmer)), Sentence(TextWith<TTextId::PalmerWeights>(text.language, weights)),
          Table(std::move(rows), 1), OrderSentence(palmer.Order, makespan, text)};
}

// The symbol of the formula, the same in every language.
constexpr const char* KSymbol = "k";

// The virtual times of a few k side by side, each k two columns under its header.
constexpr std::size_t CdsProblemsPerTable = 3;

TBlock CdsTimesTable(const TCdsResult& cds, std::size_t from, const TTableWriter& text) {
  const int machines = static_cast<int>(text.table.MachineNames.size());
  // The table is clamped to the problem count. With 7 problems, tables starting at 0, 3 and 6 hold
  // 3, 3 and 1 of them.
  const std::size_t to = std::min(cds.Problems.size(), from + CdsProblemsPerTable);
  // There are two header rows. The first puts "k = n" over the first column of each pair and
  // leaves the second blank; the second names the two virtual machines. Table is therefore given 2
  // header rows.
  TRows rows{{""}, {text(TTextId::ColumnJob)}};
  for (std::size_t problem = from; problem < to; ++problem) {
    const int k = cds.Problems[problem].K;
    rows[0].insert(rows[0].end(), {std::string(KSymbol) + " = " + CountText(k), ""});
    // For k, the first virtual machine spans machines 0 to k−1 and the second spans M−k to M−1.
    // With M=4 and k=2, these are 0–1 and 2–3.
    rows[1].insert(rows[1].end(), {text.MachineSum(0, k - 1), text.MachineSum(machines - k, machines - 1)});
  }
  for (std::size_t job = 0; job < text.table.JobNames.size(); ++job) {
    std::vector<std::string> row{text.Job(static_cast<int>(job))};
    for (std::size_t problem = from; problem < to; ++problem) {
      // The job's two virtual times for this problem, in the same column order as the header.
      const std::array<int64_t, 2>& times = cds.Problems[problem].Times[job];
      row.insert(row.end(), {text.Time(times[0]), text.Time(times[1])});
    }
    rows.push_back(std::move(row));
  }
  return Table(std::move(rows), 2);
}

TSection CdsSection(const TCdsResult& cds, const TTableWriter& text) {
  TSection section{
      Heading(text(TTextId::HeadingCds)),
      Sentence(TextWith<TTextId::CdsIntro>(text.language, CountText(static_cast<long long>(cds.Problems.size()))))};
  // One times table for each group of up to three problems, then one summary table of all of them.
  for (std::size_t from = 0; from < cds.Problems.size(); from += CdsProblemsPerTable) {
    section.push_back(CdsTimesTable(cds, from, text));
  }
  TRows rows{{KSymbol, text(TTextId::ColumnJohnsonOrder), text(TTextId::RowMakespan)}};
  for (const TCdsProblem& problem : cds.Problems) {
    rows.push_back({CountText(problem.K), text.JobList(problem.Johnson.Order), text.Time(problem.Makespan)});
  }
  section.push_back(Table(std::move(rows), 1));
  // Best indexes Problems; the sentence takes that problem's k and makespan together with the CDS
  // order.
  const TCdsProblem& best = cds.Problems[cds.Best];
  section.push_back(Sentence(
      TextWith<TTextId::CdsBest>(text.language, CountText(best.K), text.JobList(cds.Order), text.Time(best.Makespan))));
  return section;
}

// Each step's sentence, and the makespan with its job at every position of the sequence before.
void AddNehSteps(TSection& section, const TNehResult& neh, const TTableWriter& text) {
  for (std::size_t index = 0; index < neh.Steps.size(); ++index) {
    const TNehStep& step = neh.Steps[index];
    // The first step only names its job, since nothing was placed before it. Later steps also name
    // the sequence the job was inserted into.
    section.push_back(Sentence(index == 0 ? TextWith<TTextId::NehFirstStep>(text.language, text.Job(step.Job))
                                          : TextWith<TTextId::NehStep>(text.language, PlaceText(index),
                                                                       text.Job(step.Job), text.JobList(step.Before))));
    TRows rows{{text(TTextId::ColumnPosition), text(TTextId::ColumnSequence), text(TTextId::RowMakespan), ""}};
    for (std::size_t position = 0; position < step.Candidates.size(); ++position) {
      TJobOrder sequence = step.Before;
      // Candidate p is Before with the job inserted at p. For Before (A,B) and job C, the
      // candidates are (C,A,B), (A,C,B) and (A,B,C).
      sequence.insert(sequence.begin() + static_cast<std::ptrdiff_t>(position), step.Job);
      rows.push_back({PlaceText(position), text.JobList(sequence), text.Time(step.Candidates[position]),
                      static_cast<int>(position) == step.Chosen ? text(TTextId::Chosen) : ""});
    }
    section.push_back(Table(std::move(rows), 1));
  }
}

// One line a step: the job, the position chosen and the partial makespan there.
void AddShortNehSteps(TSection& section, const TNehResult& neh, const TTableWriter& text) {
  section.push_back(Sentence(TextWith<TTextId::NehShortSteps>(text.language, CountText(StepsInFullUpTo))));
  TRows rows{
      {text(TTextId::ColumnStep), text(TTextId::ColumnJob), text(TTextId::ColumnPosition), text(TTextId::RowMakespan)}};
  for (std::size_t index = 0; index < neh.Steps.size(); ++index) {
    const TNehStep& step = neh.Steps[index];
    rows.push_back(
        {PlaceText(index), text.Job(step.Job), PlaceText(step.Chosen), text.Time(step.Candidates[step.Chosen])});
  }
  section.push_back(Table(std::move(rows), 1));
}

TSection NehSection(const TNehResult& neh, int64_t makespan, const TTableWriter& text) {
  TRows totals{{text(TTextId::ColumnJob), text(TTextId::ColumnTotal)}};
  // Jobs are listed in Initial's order, while Totals is indexed by job number.
  for (const int job : neh.Initial) totals.push_back({text.Job(job), text.Time(neh.Totals[job])});
  TSection section{Heading(text(TTextId::HeadingNeh)), Sentence(text(TTextId::NehTotals)), Table(std::move(totals), 1)};
  if (InFull(text)) {
    AddNehSteps(section, neh, text);
  } else {
    AddShortNehSteps(section, neh, text);
  }
  section.push_back(OrderSentence(neh.Order, makespan, text));
  return section;
}

// Where it started, how much it did, and the order it found.
TSection SearchSection(const TFlowShopSolution& solution, const TTableWriter& text) {
  // Dereferenced without a check; MethodSections calls this only when solution.Search is set.
  const TSearchResult& search = *solution.Search;
  TSection section{
      Heading(text(TTextId::HeadingSearch)),
      Sentence(TextWith<TTextId::SearchSteps>(text.language, text.Time(MakespanBy(solution, TFlowShopMethod::Neh)),
                                              CountText(search.Insertions), CountText(search.Iterations),
                                              std::to_string(solution.Seed), CountText(SearchRemovedJobs)))};
  if (search.Stopped) section.push_back(Sentence(text(TTextId::SearchStopped)));
  section.push_back(OrderSentence(search.Order, search.Makespan, text));
  return section;
}

// From the search's best: the nodes bounded, the order, and proved optimal or the gap.
TSection BranchSection(const TFlowShopSolution& solution, const TTableWriter& text) {
  const TBranchResult& branch = *solution.Branch;
  const std::string makespan = text.Time(branch.Makespan);
  TSection section{Heading(text(TTextId::HeadingBranch)),
                   Sentence(TextWith<TTextId::BranchSteps>(text.language, text.Time(solution.Search->Makespan),
                                                           CountText(branch.Nodes)))};
  if (branch.Stopped) section.push_back(Sentence(text(TTextId::BranchStopped)));
  section.push_back(OrderSentence(branch.Order, branch.Makespan, text));
  // A proved result states the makespan alone. Otherwise the sentence adds the lower bound and the
  // gap in per cent, for example "2.5" for 41 against 40.
  section.push_back(Sentence(branch.Proved
                                 ? TextWith<TTextId::BranchProved>(text.language, makespan)
                                 : TextWith<TTextId::BranchGap>(text.language, makespan, text.Time(branch.LowerBound),
                                                                GapPercentText(branch.Makespan, branch.LowerBound))));
  return section;
}

}  // namespace

// The sections always come in this fixed order, and absent optional results are skipped without
// leaving a gap.
std::vector<TSection> MethodSections(const TFlowShopSolution& solution, const TTableWriter& text) {
  std::vector<TSection> sections;
  if (solution.Johnson) {
    sections.push_back(JohnsonSection(*solution.Johnson, MakespanBy(solution, TFlowShopMethod::Johnson), text));
  }
  if (solution.JohnsonThree) {
    sections.push_back(
        JohnsonThreeSection(*solution.JohnsonThree, MakespanBy(solution, TFlowShopMethod::JohnsonThree), text));
  }
  sections.push_back(PalmerSection(solution.Palmer, MakespanBy(solution, TFlowShopMethod::Palmer), text));
  sections.push_back(CdsSection(solution.Cds, text));
  sections.push_back(NehSection(solution.Neh, MakespanBy(solution, TFlowShopMethod::Neh), text));
  if (solution.Search) sections.push_back(SearchSection(solution, text));
  if (solution.Branch) sections.push_back(BranchSection(solution, text));
  return sections;
}
