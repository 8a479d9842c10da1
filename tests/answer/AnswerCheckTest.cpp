// Published answers judged: each claimed figure against the true one, the optimality of the
// order and the first neighbours that break Johnson's rule.

#include <gtest/gtest.h>

#include "answer/AnswerCheck.h"

namespace {

// Six parts whose Johnson order 4-1-3-2-5-6 takes 43, the lower bound ΣA + min B; machine 1
// then idles 1 at the end, machine 2 for 2 at the start and 4 before the last part.
const TProcessingTimes SixParts = {{3, 8}, {12, 10}, {5, 9}, {2, 6}, {9, 3}, {11, 1}};
// Going by the tests below, the first figure is the best known length and the flag says whether it
// is proved. The last figure is a lower bound: with the flag false, an order of 43 counts as
// optimal only when that bound is also 43.
const TKnownBest SixPartsBest{43, true, 43};

// Shifts part numbers as written, from 1, to the 0-based indices that TJobOrder holds.
TJobOrder OrderOf(std::initializer_list<int> numbers) {
  TJobOrder order;
  for (const int number : numbers) order.push_back(number - 1);
  return order;
}

// Every answer here must be accepted, so a non-empty error fails the calling test; the check is
// returned even then.
TAnswerCheck Checked(const TJobOrder& order, const std::vector<TClaim>& claims, const TKnownBest& best = SixPartsBest,
                     const TProcessingTimes& times = SixParts) {
  TAnswerCheck check;
  EXPECT_EQ(CheckAnswer(times, 0, order, claims, best, check), "");
  return check;
}

struct TPublishedAnswer {
  const char* what;
  TJobOrder order;
  std::vector<TClaim> claims;
  int64_t makespan;
  std::vector<std::string> wrongFigures;  // FigureKey of each
  bool optimal;
  int breakPosition;  // -1 for none
  // The makespan after swapping the breaking pair; 0 where there is no break.
  int64_t swappedMakespan;
};

TEST(AnswerCheck, PublishedAnswersAreJudgedFigureByFigure) {
  // For 1-2-3-4-5-6 the first break is at position 1, where part 2 (12, 10) comes before part 3
  // (5, 9). Swapping them gives 1-3-2-4-5-6, which ends at 43 instead of 44.
  const TPublishedAnswer answers[] = {
      {"a makespan one too low",
       OrderOf({4, 1, 3, 2, 5, 6}),
       {{TFigureKind::Makespan, {"42"}}, {TFigureKind::Waiting, {"0", "3", "6", "3", "4", "0"}}},
       43,
       {"makespan"},
       true,
       -1,
       0},
      {"a wrong idle time of machine 2",
       OrderOf({4, 1, 3, 2, 5, 6}),
       {{TFigureKind::Makespan, {"43"}}, {TFigureKind::Idle, {"1", "2"}}},
       43,
       {"idle2"},
       true,
       -1,
       0},
      {"an order one short of the best, which swapping 2 and 3 mends",
       OrderOf({1, 2, 3, 4, 5, 6}),
       {{TFigureKind::Makespan, {"44"}}},
       44,
       {},
       false,
       1,
       43},
      {"an order that breaks the rule at 3 before 1 and is still optimal",
       OrderOf({4, 3, 1, 2, 5, 6}),
       {{TFigureKind::Makespan, {"43.00"}}, {TFigureKind::Idle, {"1", "6"}}},
       43,
       {},
       true,
       1,
       43},
  };
  for (const TPublishedAnswer& answer : answers) {
    SCOPED_TRACE(answer.what);
    // In the Johnson order, machine 1 finishes at 2, 5, 10, 22, 31 and 42, and machine 2 at 8, 16,
    // 25, 35, 38 and 43. So the waits are 0, 3, 6, 3, 4 and 0, and machine 2 idles 0–2 and 38–42,
    // 6 in all.
    const TAnswerCheck check = Checked(answer.order, answer.claims);
    EXPECT_EQ(check.Schedule.Makespan, answer.makespan);
    std::vector<std::string> wrong;
    for (const TJudgedFigure& figure : check.Figures) {
      if (figure.Excess != 0) wrong.push_back(FigureKey(figure));
    }
    EXPECT_EQ(wrong, answer.wrongFigures);
    EXPECT_EQ(check.Optimal, answer.optimal);
    // Optimal is always known in these answers, so passing here means optimal with no wrong
    // figure; unknown optimality is tested below.
    EXPECT_EQ(check.Passes(), answer.optimal && wrong.empty());
    // ShortBy is the makespan less the best known 43, which is 0 for an optimal order.
    EXPECT_EQ(ShortBy(check), answer.makespan - 43);
    EXPECT_EQ(check.JohnsonConsistent, answer.breakPosition < 0);
    ASSERT_EQ(check.Break.has_value(), answer.breakPosition >= 0);
    if (check.Break) {
      EXPECT_EQ(check.Break->Position, answer.breakPosition);
      // The break's position indexes the order, and First and Second are the 0-based parts found
      // there.
      EXPECT_EQ(check.Break->First, answer.order[answer.breakPosition]);
      EXPECT_EQ(check.Break->Second, answer.order[answer.breakPosition + 1]);
      EXPECT_EQ(check.Break->SwappedMakespan, answer.swappedMakespan);
    }
  }
}

TEST(AnswerCheck, AWrongFigureKeepsItsClaimAndTheTruth) {
  const TAnswerCheck check =
      Checked(OrderOf({4, 1, 3, 2, 5, 6}),
              {{TFigureKind::Makespan, {"42"}}, {TFigureKind::Waiting, {"0", "3", "6", "3", "5", "0"}}});
  // There is one makespan figure and six waiting figures, one per position. Excess is the claim
  // minus the truth, so 42 against 43 gives -1, and a fifth wait of 5 against 4 gives 1.
  ASSERT_EQ(check.Figures.size(), 7u);
  EXPECT_EQ(FigureKey(check.Figures[0]), "makespan");
  EXPECT_EQ(check.Figures[0].Claimed, "42");
  EXPECT_EQ(check.Figures[0].True, 43);
  EXPECT_EQ(check.Figures[0].Excess, -1);
  EXPECT_EQ(FigureKey(check.Figures[5]), "waiting5");
  EXPECT_EQ(check.Figures[5].True, 4);
  EXPECT_EQ(check.Figures[5].Excess, 1);
}

// A class's sheet claims each figure in a cell of its own; an empty cell claims nothing.
TEST(AnswerCheck, AnEmptyValueIsNotClaimed) {
  const TAnswerCheck check = Checked(
      OrderOf({4, 1, 3, 2, 5, 6}), {{TFigureKind::Idle, {"", "5"}}, {TFigureKind::Waiting, {"", "", "6", "", "", ""}}});
  // The blank first idle value and the five blank waits drop out. That leaves idle2, claimed 5
  // against the true 6, and waiting3, claimed 6 and correct.
  ASSERT_EQ(check.Figures.size(), 2u);
  EXPECT_EQ(FigureKey(check.Figures[0]), "idle2");
  EXPECT_EQ(check.Figures[0].Excess, -1);
  EXPECT_EQ(FigureKey(check.Figures[1]), "waiting3");
  EXPECT_EQ(check.Figures[1].Excess, 0);
}

TEST(AnswerCheck, WithoutAProofAnOrderAsGoodAsTheBestFoundIsNotKnownToBeOptimal) {
  // With 43 unproved and a lower bound of 40, an order of 43 may or may not be optimal. So Optimal
  // and ShortBy are empty while Passes still holds, and an order of 44 is known not to be optimal.
  const TKnownBest unproved{43, false, 40};
  EXPECT_EQ(Checked(OrderOf({4, 1, 3, 2, 5, 6}), {}, unproved).Optimal, std::nullopt);
  EXPECT_EQ(ShortBy(Checked(OrderOf({4, 1, 3, 2, 5, 6}), {}, unproved)), std::nullopt);
  EXPECT_TRUE(Checked(OrderOf({4, 1, 3, 2, 5, 6}), {}, unproved).Passes());
  EXPECT_EQ(Checked(OrderOf({1, 2, 3, 4, 5, 6}), {}, unproved).Optimal, false);
  // Reaching the lower bound proves it.
  EXPECT_EQ(Checked(OrderOf({4, 1, 3, 2, 5, 6}), {}, {43, false, 43}).Optimal, true);
}

TEST(AnswerCheck, ThreeMachinesHaveNoJohnsonBreak) {
  const TProcessingTimes three = {{3, 2, 2}, {4, 2, 1}, {2, 1, 4}};
  // B, A, C ends at 15: machine 1 idles 9 … 15, machine 2 0 … 4, 6 … 7 and 10 … 15, machine 3
  // 0 … 6 and 7 … 9; C, A, B takes 12.
  const TAnswerCheck check = Checked({1, 0, 2}, {{TFigureKind::Idle, {"6", "10", "8"}}}, {12, true, 11}, three);
  EXPECT_FALSE(check.Break);
  EXPECT_FALSE(check.JohnsonConsistent);
  EXPECT_EQ(check.Optimal, false);
  EXPECT_EQ(ShortBy(check), 3);
  ASSERT_EQ(check.Figures.size(), 3u);
  for (const TJudgedFigure& figure : check.Figures) EXPECT_EQ(figure.Excess, 0) << FigureKey(figure);
}

TEST(AnswerCheck, ClaimsThatDoNotFitTheDataAreRefused) {
  struct TCase {
    std::vector<TClaim> claims;
    int decimals;
    const char* error;
  };
  const TCase cases[] = {
      {{{TFigureKind::Idle, {"1"}}}, 0, "idle needs 2 values, not 1"},
      {{{TFigureKind::Waiting, {"0", "3"}}}, 0, "waiting needs 6 values, not 2"},
      {{{TFigureKind::Makespan, {"42.5"}}},
       0,
       "the value 42.5 of makespan has more decimals than the data's 0 or is too large"},
      {{{TFigureKind::Makespan, {"1234567890123"}}},
       0,
       "the value 1234567890123 of makespan has more decimals than the data's 0 or is too large"},
  };
  // Each case fails before any judging: a value count must match the machines or the parts, and
  // each value must fit the data's decimals and size.
  for (const TCase& test : cases) {
    TAnswerCheck check;
    EXPECT_EQ(CheckAnswer(SixParts, test.decimals, OrderOf({4, 1, 3, 2, 5, 6}), test.claims, SixPartsBest, check),
              test.error);
  }
  // At one decimal the times are tenths: the makespan of 43 units is 4.3, and 4.2 one unit too low.
  TAnswerCheck check;
  // 4.25 carries two decimals where the data has only one.
  ASSERT_EQ(
      CheckAnswer(SixParts, 1, OrderOf({4, 1, 3, 2, 5, 6}), {{TFigureKind::Makespan, {"4.25"}}}, SixPartsBest, check),
      "the value 4.25 of makespan has more decimals than the data's 1 or is too large");
  ASSERT_EQ(
      CheckAnswer(SixParts, 1, OrderOf({4, 1, 3, 2, 5, 6}), {{TFigureKind::Makespan, {"4.2"}}}, SixPartsBest, check),
      "");
  EXPECT_EQ(check.Figures[0].Excess, 42 - 43);
}

}  // namespace
