#include <gtest/gtest.h>

#include <vector>

#include "flowshop/Cds.h"
#include "flowshop/Neh.h"
#include "flowshop/Palmer.h"

namespace {

using TMakespans = std::vector<int64_t>;

// One table for the three heuristics, worked by hand. Machines M1 M2 M3:
//   job 0: 7 4 4    job 1: 6 2 5    job 2: 4 3 7    job 3: 3 6 2
const TProcessingTimes Table = {{7, 4, 4}, {6, 2, 5}, {4, 3, 7}, {3, 6, 2}};

// With three machines the weights are -2, 0, 2: the slope is 2 (M3 - M1).
// Slopes -6, -2, 6, -2; jobs 1 and 3 tie, job 1 first. Order 2 1 3 0.
TEST(Heuristics, PalmerOrdersByDecreasingSlope) {
  const TPalmerResult palmer = PalmerOrder(Table);
  EXPECT_EQ(palmer.Slopes, (TMakespans{-6, -2, 6, -2}));
  EXPECT_EQ(palmer.Order, (TJobOrder{2, 1, 3, 0}));
  // Four machines weigh -3, -1, 1, 3: -3 - 2 + 3 + 12 = 10.
  EXPECT_EQ(PalmerOrder({{1, 2, 3, 4}, {4, 3, 2, 1}}).Slopes, (TMakespans{10, -10}));
}

// K = 1, (M1, M3): (7, 4) (6, 5) (4, 7) (3, 2). Front: job 2; back by second: 1, 0, 3.
//   Order 2 1 0 3: M1 0–4, 4–10, 10–17, 17–20; M2 4–7, 10–12, 17–21, 21–27; M3 7–14, 14–19,
//   21–25, 27–29. Makespan 29.
// K = 2, (M1+M2, M2+M3): (11, 8) (8, 7) (7, 10) (9, 8). Front: job 2; back: 0 and 3 tie at 8,
//   job 0 first, then 1. Order 2 0 3 1: M1 0–4, 4–11, 11–14, 14–20; M2 4–7, 11–15, 15–21,
//   21–23; M3 7–14, 15–19, 21–23, 23–28. Makespan 28, the best.
TEST(Heuristics, CdsSolvesEachSurrogateProblemAndKeepsTheBest) {
  const TCdsResult cds = CdsOrder(Table);
  ASSERT_EQ(cds.Problems.size(), 2u);
  EXPECT_EQ(cds.Problems[0].K, 1);
  EXPECT_EQ(cds.Problems[0].Times, (TTwoMachineTimes{{7, 4}, {6, 5}, {4, 7}, {3, 2}}));
  EXPECT_EQ(cds.Problems[0].Johnson.Order, (TJobOrder{2, 1, 0, 3}));
  EXPECT_EQ(cds.Problems[0].Makespan, 29);
  EXPECT_EQ(cds.Problems[1].K, 2);
  EXPECT_EQ(cds.Problems[1].Times, (TTwoMachineTimes{{11, 8}, {8, 7}, {7, 10}, {9, 8}}));
  EXPECT_EQ(cds.Problems[1].Johnson.Order, (TJobOrder{2, 0, 3, 1}));
  EXPECT_EQ(cds.Problems[1].Makespan, 28);
  EXPECT_EQ(cds.Best, 1);
  EXPECT_EQ(cds.Order, (TJobOrder{2, 0, 3, 1}));
}

TEST(Heuristics, CdsTiesToTheSmallerK) {
  const TCdsResult cds = CdsOrder({{2, 2, 2}, {2, 2, 2}});
  ASSERT_EQ(cds.Problems.size(), 2u);
  EXPECT_EQ(cds.Problems[0].Makespan, cds.Problems[1].Makespan);
  EXPECT_EQ(cds.Best, 0);
}

// Totals 15, 13, 14, 11: jobs 0 2 1 3.
//   Job 0 alone: 15.
//   Job 2 into (0): 2 0 ends 19 (M3 7–14, 15–19); 0 2 ends 22 (M3 11–15, 15–22). At 0.
//   Job 1 into (2 0): 1 2 0 ends 25, 2 1 0 25, 2 0 1 24 (M3 7–14, 15–19, 19–24). At 2.
//   Job 3 into (2 0 1): 3 2 0 1 ends 28; 2 3 0 1 27 (M1 0–4, 4–7, 7–14, 14–20; M2 4–7, 7–13,
//   14–18, 20–22; M3 7–14, 14–16, 18–22, 22–27); 2 0 3 1 28; 2 0 1 3 28. At 1.
TEST(Heuristics, NehInsertsEachJobWhereThePartialMakespanIsLeast) {
  const TNehResult neh = NehOrder(Table);
  EXPECT_EQ(neh.Totals, (TMakespans{15, 13, 14, 11}));
  EXPECT_EQ(neh.Initial, (TJobOrder{0, 2, 1, 3}));
  ASSERT_EQ(neh.Steps.size(), 4u);
  const struct {
    int job;
    TJobOrder before;
    TMakespans candidates;
    int chosen;
  } steps[] = {
      {0, {}, {15}, 0},
      {2, {0}, {19, 22}, 0},
      {1, {2, 0}, {25, 25, 24}, 2},
      {3, {2, 0, 1}, {28, 27, 28, 28}, 1},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(neh.Steps[i].Job, steps[i].job);
    EXPECT_EQ(neh.Steps[i].Before, steps[i].before);
    EXPECT_EQ(neh.Steps[i].Candidates, steps[i].candidates);
    EXPECT_EQ(neh.Steps[i].Chosen, steps[i].chosen);
  }
  EXPECT_EQ(neh.Order, (TJobOrder{2, 3, 0, 1}));
}

// Equal totals keep the table's order, and equal makespans the first position: each job goes in
// front of the partial order.
TEST(Heuristics, NehTiesToTheEarlierJobAndTheFirstPosition) {
  const TNehResult neh = NehOrder({{1, 1}, {1, 1}, {1, 1}});
  EXPECT_EQ(neh.Initial, (TJobOrder{0, 1, 2}));
  EXPECT_EQ(neh.Steps[1].Candidates, (TMakespans{3, 3}));
  EXPECT_EQ(neh.Steps[2].Candidates, (TMakespans{4, 4, 4}));
  EXPECT_EQ(neh.Order, (TJobOrder{2, 1, 0}));
}

}  // namespace
