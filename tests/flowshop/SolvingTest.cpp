#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "RandomTables.h"
#include "flowshop/Enumeration.h"
#include "flowshop/Solving.h"

namespace {

using TMethods = std::vector<TFlowShopMethod>;

TMethods MethodsOf(const TFlowShopSolution& solution) {
  TMethods methods;
  for (const TMethodOutcome& outcome : solution.Methods) methods.push_back(outcome.Method);
  return methods;
}

TEST(Solving, MethodAppliesByTheNumberOfMachines) {
  const struct {
    TFlowShopMethod method;
    int machines;
    bool applies;
  } cases[] = {
      {TFlowShopMethod::Johnson, 2, true},
      {TFlowShopMethod::Johnson, 3, false},
      {TFlowShopMethod::JohnsonThree, 2, false},
      {TFlowShopMethod::JohnsonThree, 3, true},
      {TFlowShopMethod::JohnsonThree, 4, false},
      {TFlowShopMethod::Palmer, 2, true},
      {TFlowShopMethod::Cds, 3, true},
      {TFlowShopMethod::Neh, 20, true},
      {TFlowShopMethod::Best, 2, true},
      {TFlowShopMethod::Best, 20, true},
      {TFlowShopMethod::Ig, 2, true},
      {TFlowShopMethod::Bnb, 3, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MethodApplies(c.method, c.machines), c.applies) << static_cast<int>(c.method) << " " << c.machines;
  }
}

// The sample data: Johnson's order 1 3 2 4 0 takes 26, and so does 1 2 3 4 0, which
// comes first among the optimal orders.
TEST(Solving, BestChartsJohnsonsOrderOnTwoMachines) {
  const TProcessingTimes times = {{5, 2}, {3, 6}, {4, 4}, {3, 7}, {9, 3}};
  const TFlowShopSolution solution = SolveFlowShop(times, TFlowShopMethod::Best);
  EXPECT_EQ(solution.Method, TFlowShopMethod::Best);
  ASSERT_TRUE(solution.Johnson);
  EXPECT_FALSE(solution.JohnsonThree);
  EXPECT_EQ(MethodsOf(solution),
            (TMethods{TFlowShopMethod::Johnson, TFlowShopMethod::Palmer, TFlowShopMethod::Cds, TFlowShopMethod::Neh}));
  EXPECT_EQ(solution.Schedule.Order, (TJobOrder{1, 3, 2, 4, 0}));
  EXPECT_EQ(solution.Schedule.Makespan, 26);
  EXPECT_EQ(solution.Optimum.Makespan, 26);
  EXPECT_TRUE(solution.Optimum.Proved);
  ASSERT_TRUE(solution.Optimum.Count);
  EXPECT_GT(*solution.Optimum.Count, 1);
  EXPECT_EQ(solution.Optimum.First.front(), (TJobOrder{1, 2, 3, 4, 0}));
  EXPECT_EQ(solution.LowerBound, MachineLowerBound(times));
}

// The third machine dominates; Johnson's three-machine order 2 1 0 takes 15, as does 2 0 1,
// the first optimal order.
TEST(Solving, BestChartsJohnsonsThreeMachineOrderWhereItsConditionHolds) {
  const TFlowShopSolution solution = SolveFlowShop({{2, 3, 3}, {3, 1, 4}, {1, 2, 5}}, TFlowShopMethod::Best);
  EXPECT_FALSE(solution.Johnson);
  ASSERT_TRUE(solution.JohnsonThree);
  EXPECT_EQ(MethodsOf(solution), (TMethods{TFlowShopMethod::JohnsonThree, TFlowShopMethod::Palmer, TFlowShopMethod::Cds,
                                           TFlowShopMethod::Neh}));
  EXPECT_EQ(solution.Schedule.Order, (TJobOrder{2, 1, 0}));
  EXPECT_EQ(solution.Optimum.Makespan, 15);
  EXPECT_EQ(solution.Optimum.First.front(), (TJobOrder{2, 0, 1}));
}

// Neither machine dominates: Best charts the first optimal order (17), JohnsonThree its own (19).
TEST(Solving, BestChartsTheFirstOptimalOrderWhereTheConditionFails) {
  const TProcessingTimes times = {{1, 5, 2}, {4, 1, 3}, {2, 4, 6}};
  const TFlowShopSolution best = SolveFlowShop(times, TFlowShopMethod::Best);
  EXPECT_EQ(best.Schedule.Order, (TJobOrder{0, 1, 2}));
  EXPECT_EQ(best.Schedule.Makespan, 17);
  EXPECT_EQ(best.Optimum.Count, 3);
  const TFlowShopSolution johnsonThree = SolveFlowShop(times, TFlowShopMethod::JohnsonThree);
  EXPECT_EQ(johnsonThree.Method, TFlowShopMethod::JohnsonThree);
  EXPECT_EQ(johnsonThree.Schedule.Order, (TJobOrder{0, 2, 1}));
  EXPECT_EQ(johnsonThree.Schedule.Makespan, 19);
}

TEST(Solving, AMethodChartsItsOwnOrder) {
  std::mt19937 random(515);
  const TProcessingTimes times = RandomTimes(7, 5, 1, 40, random);
  for (const TFlowShopMethod method : {TFlowShopMethod::Palmer, TFlowShopMethod::Cds, TFlowShopMethod::Neh}) {
    const TFlowShopSolution solution = SolveFlowShop(times, method);
    const TJobOrder& own = method == TFlowShopMethod::Palmer ? solution.Palmer.Order
                           : method == TFlowShopMethod::Cds  ? solution.Cds.Order
                                                             : solution.Neh.Order;
    EXPECT_EQ(solution.Schedule.Order, own) << static_cast<int>(method);
    EXPECT_EQ(MethodsOf(solution), (TMethods{TFlowShopMethod::Palmer, TFlowShopMethod::Cds, TFlowShopMethod::Neh}));
  }
  const TFlowShopSolution best = SolveFlowShop(times, TFlowShopMethod::Best);
  EXPECT_EQ(best.Schedule.Order, best.Optimum.First.front());
  EXPECT_EQ(best.Schedule.Makespan, EnumerateOrders(times).Makespan);
}

// Beyond MaxEnumeratedJobs, Johnson's makespan is the optimum it proves.
TEST(Solving, ProvesJohnsonsMakespanBeyondTheEnumeratedSizes) {
  std::mt19937 random(8080);
  const TProcessingTimes two = RandomTimes(MaxEnumeratedJobs + 2, 2, 1, 50, random);
  const TFlowShopSolution solution = SolveFlowShop(two, TFlowShopMethod::Best);
  EXPECT_EQ(solution.Schedule.Order, solution.Johnson->Order);
  EXPECT_EQ(solution.Optimum.Makespan, solution.Schedule.Makespan);
  EXPECT_TRUE(solution.Optimum.Proved);
  EXPECT_FALSE(solution.Optimum.Count);
  EXPECT_TRUE(solution.Optimum.First.empty());

  // The first machine dominates: M1 from 10, M2 up to 9.
  TProcessingTimes three = RandomTimes(MaxEnumeratedJobs + 2, 3, 1, 9, random);
  for (std::vector<int64_t>& job : three) job[0] += 10;
  const TFlowShopSolution dominated = SolveFlowShop(three, TFlowShopMethod::Best);
  ASSERT_TRUE(dominated.JohnsonThree->Holds());
  EXPECT_EQ(dominated.Schedule.Order, dominated.JohnsonThree->Johnson.Order);
  EXPECT_EQ(dominated.Optimum.Makespan, dominated.Schedule.Makespan);
  EXPECT_TRUE(dominated.Optimum.Proved);
  EXPECT_FALSE(dominated.Optimum.Count);
}

// Beyond MaxEnumeratedJobs with nothing else to prove it, Best searches from NEH's order and
// branch and bound goes on from the search's best; the chart takes the least makespan of the
// methods, ties to the one listed first. Equal jobs give every order the same makespan, the
// machine bound, which branch and bound proves at its root; Palmer keeps the table's order,
// NEH reverses it.
TEST(Solving, BestSearchesAndBranchesBeyondTheProvedCases) {
  const TProcessingTimes equal(MaxEnumeratedJobs + 2, {2, 1, 3, 1});
  const TFlowShopSolution solution = SolveFlowShop(equal, TFlowShopMethod::Best);
  EXPECT_EQ(solution.Schedule.Order, solution.Palmer.Order);
  EXPECT_NE(solution.Neh.Order, solution.Palmer.Order);
  EXPECT_EQ(MethodsOf(solution), (TMethods{TFlowShopMethod::Palmer, TFlowShopMethod::Cds, TFlowShopMethod::Neh,
                                           TFlowShopMethod::Ig, TFlowShopMethod::Bnb}));
  EXPECT_TRUE(solution.Optimum.Proved);
  EXPECT_EQ(solution.Optimum.LowerBound, solution.Optimum.Makespan);
  EXPECT_FALSE(solution.Optimum.Count);
  EXPECT_TRUE(solution.Optimum.First.empty());
  EXPECT_EQ(solution.Optimum.Makespan, solution.Schedule.Makespan);

  // No node to spare: the search's best stands, not proved, over the machine bound.
  std::mt19937 random(1200);
  const TProcessingTimes times = RandomTimes(MaxEnumeratedJobs + 5, 6, 1, 60, random);
  TSolvingOptions options;
  options.Nodes = 0;
  const TFlowShopSolution mixed = SolveFlowShop(times, TFlowShopMethod::Best, options);
  int64_t least = mixed.Methods.front().Makespan;
  for (const TMethodOutcome& outcome : mixed.Methods) {
    EXPECT_EQ(outcome.Makespan, MakespanOf(times, outcome.Order));
    least = std::min(least, outcome.Makespan);
  }
  ASSERT_TRUE(mixed.Search && mixed.Branch);
  EXPECT_LE(mixed.Search->Makespan, MakespanOf(times, mixed.Neh.Order));
  EXPECT_EQ(mixed.Branch->Makespan, mixed.Search->Makespan);
  EXPECT_EQ(mixed.Optimum.Makespan, least);
  EXPECT_EQ(mixed.Schedule.Makespan, least);
  EXPECT_FALSE(mixed.Optimum.Proved);
  EXPECT_FALSE(mixed.Stopped);
  EXPECT_EQ(mixed.Optimum.LowerBound, mixed.Branch->LowerBound);
  EXPECT_GE(mixed.Optimum.LowerBound, mixed.LowerBound);
  EXPECT_GE(least, mixed.Optimum.LowerBound);

  // Beside them NEH, Palmer and CDS neither search nor branch.
  const TFlowShopSolution neh = SolveFlowShop(times, TFlowShopMethod::Neh);
  EXPECT_FALSE(neh.Search || neh.Branch);
  EXPECT_EQ(neh.Optimum.LowerBound, neh.LowerBound);
}

// Where enumeration, Johnson or the three-machine condition proves the optimum, Best runs
// neither; Ig and Bnb run their stages on any table and chart their own order.
TEST(Solving, IgAndBnbRunTheirStagesWhereBestNeedsNone) {
  std::mt19937 random(77);
  const struct {
    TProcessingTimes times;
  } cases[] = {{RandomTimes(8, 4, 1, 30, random)}, {RandomTimes(MaxEnumeratedJobs + 2, 2, 1, 30, random)}};
  for (const auto& c : cases) {
    const TFlowShopSolution best = SolveFlowShop(c.times, TFlowShopMethod::Best);
    EXPECT_FALSE(best.Search || best.Branch);
    const TFlowShopSolution ig = SolveFlowShop(c.times, TFlowShopMethod::Ig);
    ASSERT_TRUE(ig.Search);
    EXPECT_FALSE(ig.Branch);
    EXPECT_EQ(ig.Schedule.Order, ig.Search->Order);
    EXPECT_EQ(ig.Methods.back().Method, TFlowShopMethod::Ig);
    const TFlowShopSolution bnb = SolveFlowShop(c.times, TFlowShopMethod::Bnb);
    ASSERT_TRUE(bnb.Search && bnb.Branch);
    EXPECT_EQ(bnb.Schedule.Order, bnb.Branch->Order);
    EXPECT_EQ(MethodsOf(bnb).back(), TFlowShopMethod::Bnb);
    // Both prove the same optimum.
    EXPECT_TRUE(bnb.Branch->Proved);
    EXPECT_EQ(bnb.Branch->Makespan, best.Optimum.Makespan);
    EXPECT_EQ(bnb.Optimum.Makespan, best.Optimum.Makespan);
  }
}

// A callback that says stop: the search's best so far stands, branch and bound never runs, and
// the solution says it was stopped. Stopped in branch and bound, its best so far and its bound.
TEST(Solving, AStoppedSolveKeepsTheBestSoFar) {
  std::mt19937 random(4242);
  const TProcessingTimes times = RandomTimes(30, 8, 1, 99, random);
  std::vector<TSolvingStage> stages;
  TSolvingOptions inSearch;
  inSearch.Progress = [&](const TSolvingProgress& progress) {
    stages.push_back(progress.Stage);
    EXPECT_EQ(progress.Of, inSearch.Effort);
    return progress.Done < 2000;
  };
  const TFlowShopSolution search = SolveFlowShop(times, TFlowShopMethod::Best, inSearch);
  EXPECT_TRUE(search.Stopped);
  ASSERT_TRUE(search.Search);
  EXPECT_FALSE(search.Branch);
  EXPECT_LT(search.Search->Insertions, 4000);
  EXPECT_EQ(search.Schedule.Makespan, search.Optimum.Makespan);
  EXPECT_LE(search.Search->Makespan, MakespanOf(times, search.Neh.Order));
  EXPECT_EQ(MethodsOf(search).back(), TFlowShopMethod::Ig);
  EXPECT_EQ(stages, std::vector<TSolvingStage>(stages.size(), TSolvingStage::Search));

  TSolvingOptions inBranch;
  inBranch.Effort = 1000;
  inBranch.Nodes = 1000000;
  bool branched = false;
  inBranch.Progress = [&](const TSolvingProgress& progress) {
    if (progress.Stage != TSolvingStage::BranchAndBound) return true;
    EXPECT_EQ(progress.Of, 1000000);
    branched = true;
    return progress.Done < 5000;
  };
  const TFlowShopSolution branch = SolveFlowShop(times, TFlowShopMethod::Bnb, inBranch);
  EXPECT_TRUE(branched);
  EXPECT_TRUE(branch.Stopped);
  ASSERT_TRUE(branch.Branch);
  EXPECT_TRUE(branch.Branch->Stopped);
  EXPECT_FALSE(branch.Optimum.Proved);
  EXPECT_EQ(branch.Schedule.Order, branch.Branch->Order);
  EXPECT_LE(branch.Branch->Makespan, branch.Search->Makespan);
  EXPECT_EQ(branch.Optimum.LowerBound, branch.Branch->LowerBound);
}

// Stopped before the search, Best charts the best of the methods before it; resumed, it gives
// what the whole solve gives. Where Best would not search, nothing is stopped.
TEST(Solving, BestStoppedBeforeTheSearchResumesAsTheWholeSolve) {
  std::mt19937 random(5150);
  const TProcessingTimes times = RandomTimes(MaxEnumeratedJobs + 4, 5, 1, 99, random);
  TSolvingOptions before;
  before.StopBeforeSearch = true;
  before.Nodes = 20000;
  const TFlowShopSolution stopped = SolveFlowShop(times, TFlowShopMethod::Best, before);
  EXPECT_TRUE(stopped.Stopped);
  EXPECT_FALSE(stopped.Search || stopped.Branch);
  EXPECT_EQ(MethodsOf(stopped), (TMethods{TFlowShopMethod::Palmer, TFlowShopMethod::Cds, TFlowShopMethod::Neh}));
  EXPECT_LE(stopped.Schedule.Makespan, MakespanOf(times, stopped.Neh.Order));
  EXPECT_EQ(stopped.Optimum.LowerBound, stopped.LowerBound);

  TSolvingOptions whole = before;
  whole.StopBeforeSearch = false;
  const TFlowShopSolution solved = SolveFlowShop(times, TFlowShopMethod::Best, whole);
  const TFlowShopSolution resumed = ResumeSolving(times, stopped, whole);
  EXPECT_FALSE(resumed.Stopped);
  EXPECT_EQ(resumed.Schedule.Order, solved.Schedule.Order);
  EXPECT_EQ(MethodsOf(resumed), MethodsOf(solved));
  EXPECT_EQ(resumed.Optimum.Makespan, solved.Optimum.Makespan);
  EXPECT_EQ(resumed.Optimum.LowerBound, solved.Optimum.LowerBound);
  EXPECT_EQ(resumed.Optimum.Proved, solved.Optimum.Proved);

  const TProcessingTimes small = RandomTimes(MaxEnumeratedJobs, 5, 1, 99, random);
  EXPECT_FALSE(SolveFlowShop(small, TFlowShopMethod::Best, before).Stopped);
}

// The same seed and effort give the same search; another seed may give another.
TEST(Solving, TheSearchFollowsItsSeed) {
  std::mt19937 random(9);
  const TProcessingTimes times = RandomTimes(25, 5, 1, 99, random);
  TSolvingOptions options;
  options.Effort = 5000;
  options.Seed = 7;
  const TFlowShopSolution first = SolveFlowShop(times, TFlowShopMethod::Ig, options);
  const TFlowShopSolution again = SolveFlowShop(times, TFlowShopMethod::Ig, options);
  EXPECT_EQ(first.Schedule.Order, again.Schedule.Order);
  EXPECT_EQ(first.Seed, 7u);
  EXPECT_EQ(first.Search->Insertions, again.Search->Insertions);
}

// The stages of a solve, found elsewhere and handed over, give the same solution as the solve,
// for each method that runs them and stopped too.
TEST(Solving, TheStagesOfASolveGiveItsSolutionAgain) {
  std::mt19937 random(31);
  const TProcessingTimes times = RandomTimes(14, 5, 1, 99, random);
  TSolvingOptions options;
  options.Seed = 3;
  options.Effort = 3000;
  TSolvingOptions stopped = options;
  stopped.Progress = [](const TSolvingProgress&) { return false; };
  const struct {
    TFlowShopMethod method;
    const TSolvingOptions& options;
  } cases[] = {{TFlowShopMethod::Best, options},
               {TFlowShopMethod::Ig, options},
               {TFlowShopMethod::Bnb, options},
               {TFlowShopMethod::Best, stopped}};
  for (const auto& c : cases) {
    const TFlowShopSolution solved = SolveFlowShop(times, c.method, c.options);
    const TFlowShopSolution again = SolutionOfStages(times, c.method, 3, {solved.Search, solved.Branch});
    EXPECT_EQ(again.Schedule.Order, solved.Schedule.Order);
    EXPECT_EQ(MethodsOf(again), MethodsOf(solved));
    EXPECT_EQ(again.Optimum.Makespan, solved.Optimum.Makespan);
    EXPECT_EQ(again.Optimum.Proved, solved.Optimum.Proved);
    EXPECT_EQ(again.Optimum.LowerBound, solved.Optimum.LowerBound);
    EXPECT_EQ(again.Stopped, solved.Stopped);
    EXPECT_EQ(again.Seed, 3u);
  }
}

}  // namespace
