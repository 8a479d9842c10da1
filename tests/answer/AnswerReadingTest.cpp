// An answer read as a student writes it, and the faults that make a text none.

#include <gtest/gtest.h>

#include "answer/AnswerReading.h"

namespace {

TEST(AnswerReading, TheOrderAndEachClaimedFigureAreHeldAsWritten) {
  TAnswer answer;
  // The text is split on semicolons. The first piece is the order, kept without its surrounding
  // spaces. Each later piece is a figure name in any case, an optional colon or equals sign, then
  // values split on spaces and kept as text. A trailing semicolon adds nothing.
  ASSERT_EQ(ReadAnswer(" 4-1-3-2-5-6 ; makespan 42; IDLE: 1 6;waiting = 0 3 6 3 4.5 0;", answer), "");
  EXPECT_EQ(answer.Order, "4-1-3-2-5-6");
  ASSERT_EQ(answer.Claims.size(), 3u);
  EXPECT_EQ(answer.Claims[0].Kind, TFigureKind::Makespan);
  EXPECT_EQ(answer.Claims[0].Values, std::vector<std::string>{"42"});
  EXPECT_EQ(answer.Claims[1].Kind, TFigureKind::Idle);
  EXPECT_EQ(answer.Claims[1].Values, (std::vector<std::string>{"1", "6"}));
  EXPECT_EQ(answer.Claims[2].Kind, TFigureKind::Waiting);
  EXPECT_EQ(answer.Claims[2].Values, (std::vector<std::string>{"0", "3", "6", "3", "4.5", "0"}));

  // ReadClaims takes comma-separated FIGURE=VALUE items, with values split by slashes. The
  // assignment empties the claims first, so the answer's own claims are not counted again.
  ASSERT_EQ(ReadClaims("makespan=42,idle=1/6", answer.Claims = {}), "");
  ASSERT_EQ(answer.Claims.size(), 2u);
  EXPECT_EQ(answer.Claims[1].Values, (std::vector<std::string>{"1", "6"}));
}

TEST(AnswerReading, AnAnswerOrClaimThatCannotBeReadIsToldWhy) {
  struct TCase {
    const char* answer;
    const char* claims;  // after the answer's own
    const char* error;
  };
  // A value is digits, optionally followed by a point and at least one more digit. So a sign, a
  // trailing point or a comma inside a value is refused.
  const TCase cases[] = {
      {"", "", "the answer gives no order"},
      {" ; makespan 42", "", "the answer gives no order"},
      {"1-2; length 42", "", "unknown figure: length (makespan, idle or waiting)"},
      {"1-2; makespan", "", "makespan needs a value"},
      {"1-2; makespan 42 43", "", "makespan takes one value"},
      {"1-2; makespan 4,2", "", "bad value of makespan: 4,2 (a number such as 42 or 4.5)"},
      {"1-2; idle 1 -6", "", "bad value of idle: -6 (a number such as 42 or 4.5)"},
      {"1-2; idle 1 6.", "", "bad value of idle: 6. (a number such as 42 or 4.5)"},
      {"1-2; makespan 42", "makespan=43", "makespan is claimed twice"},
      {"1-2", "makespan 42", "bad claim: makespan 42 (FIGURE=VALUE, such as makespan=42)"},
      {"1-2", ",", "no figure claimed"},
  };
  for (const TCase& test : cases) {
    TAnswer answer;
    std::string error = ReadAnswer(test.answer, answer);
    // ReadClaims runs only once the answer reads, and it adds to the answer's own claims, so a
    // figure in both is refused as claimed twice.
    if (error.empty()) error = ReadClaims(test.claims, answer.Claims);
    EXPECT_EQ(error, test.error) << test.answer << " / " << test.claims;
  }
}

// A field holds one figure's values alone: no text of one field can claim another figure.
TEST(AnswerReading, AFieldClaimsItsOwnFigureOrNothingWhenBlank) {
  struct TCase {
    TFigureKind kind;
    const char* field;
    const char* error;
    std::vector<std::string> values;  // claimed when read
  };
  const TCase cases[] = {
      {TFigureKind::Makespan, " 42 ", "", {"42"}},
      {TFigureKind::Idle, "1 6", "", {"1", "6"}},
      {TFigureKind::Idle, "1/6", "", {"1", "6"}},
      {TFigureKind::Idle, " 1, 6.5\t", "", {"1", "6.5"}},
      {TFigureKind::Makespan, " \t ", "", {}},
      {TFigureKind::Makespan, "42 43", "makespan takes one value", {}},
      {TFigureKind::Makespan, "42; idle 1 6", "makespan takes one value", {}},
      {TFigureKind::Idle, "1 6; makespan 42", "bad value of idle: 6; (a number such as 42 or 4.5)", {}},
      {TFigureKind::Idle, "1 x", "bad value of idle: x (a number such as 42 or 4.5)", {}},
  };
  // Semicolons are not separators in a field, so "42; idle 1 6" has too many values and "6;" is
  // itself a bad value. Blank text gives no claim and no error.
  for (const TCase& test : cases) {
    std::vector<TClaim> claims;
    EXPECT_EQ(ReadFieldClaim(test.kind, test.field, claims), test.error) << test.field;
    // An empty error text with values means exactly one claim. An error or a blank field must
    // leave the claims untouched.
    if (!*test.error && !test.values.empty()) {
      ASSERT_EQ(claims.size(), 1u) << test.field;
      EXPECT_EQ(claims[0].Kind, test.kind);
      EXPECT_EQ(claims[0].Values, test.values);
    } else {
      EXPECT_TRUE(claims.empty()) << test.field;
    }
  }
  // A field adds to the vector it is given, so a second makespan field is refused as a duplicate.
  std::vector<TClaim> claims;
  ASSERT_EQ(ReadFieldClaim(TFigureKind::Makespan, "42", claims), "");
  EXPECT_EQ(ReadFieldClaim(TFigureKind::Makespan, "43", claims), "makespan is claimed twice");
}

TEST(AnswerReading, PartNumbersAreSeparatedByDashesCommasOrSpaces) {
  std::vector<int> numbers;
  // En and em dashes count as dashes, and leading, trailing or repeated separators are skipped.
  for (const char* order : {"4-1-3", "4, 1 3", "4\u20131\u20143", "-4--1-3-"}) {
    ASSERT_TRUE(ReadPartNumbers(order, numbers)) << order;
    EXPECT_EQ(numbers, (std::vector<int>{4, 1, 3})) << order;
  }
  // Refused: text with no number, a letter, a decimal point, or a number of 1000 or more.
  for (const char* order : {"", " - ", "4-A-3", "4.1", "1000"}) EXPECT_FALSE(ReadPartNumbers(order, numbers)) << order;
}

}  // namespace
