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
      {TFlowShopMethod::Johnson, 2, true},       {TFlowShopMethod::Johnson, 3, false},
      {TFlowShopMethod::JohnsonThree, 2, false}, {TFlowShopMethod::JohnsonThree, 3, true},
      {TFlowShopMethod::JohnsonThree, 4, false}, {TFlowShopMethod::Palmer, 2, true},
      {TFlowShopMethod::Cds, 3, true},           {TFlowShopMethod::Neh, 20, true},
      {TFlowShopMethod::Best, 2, true},          {TFlowShopMethod::Best, 20, true},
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

// Beyond MaxEnumeratedJobs with nothing to prove it, the least makespan of the methods, ties to the
// one listed first. Equal jobs give every order the same makespan; Palmer keeps the table's order,
// NEH reverses it.
TEST(Solving, TakesTheMethodsLeastMakespanUnprovedBeyondTheEnumeratedSizes) {
  const TProcessingTimes equal(MaxEnumeratedJobs + 2, {2, 1, 3, 1});
  const TFlowShopSolution solution = SolveFlowShop(equal, TFlowShopMethod::Best);
  EXPECT_EQ(solution.Schedule.Order, solution.Palmer.Order);
  EXPECT_NE(solution.Neh.Order, solution.Palmer.Order);
  EXPECT_FALSE(solution.Optimum.Proved);
  EXPECT_FALSE(solution.Optimum.Count);
  EXPECT_TRUE(solution.Optimum.First.empty());
  EXPECT_EQ(solution.Optimum.Makespan, solution.Schedule.Makespan);

  std::mt19937 random(1200);
  const TProcessingTimes times = RandomTimes(MaxEnumeratedJobs + 5, 6, 1, 60, random);
  const TFlowShopSolution mixed = SolveFlowShop(times, TFlowShopMethod::Best);
  int64_t least = mixed.Methods.front().Makespan;
  for (const TMethodOutcome& outcome : mixed.Methods) {
    EXPECT_EQ(outcome.Makespan, MakespanOf(times, outcome.Order));
    least = std::min(least, outcome.Makespan);
  }
  EXPECT_EQ(mixed.Optimum.Makespan, least);
  EXPECT_EQ(mixed.Schedule.Makespan, least);
  EXPECT_FALSE(mixed.Optimum.Proved);
  EXPECT_GE(least, mixed.LowerBound);
}

}  // namespace
