/*
 * Compares the built schedule with the brute-force best on 400 random two-machine flow shops drawn
 * from a fixed seed, so a failing round comes back the same on every run.
 */
#include <gtest/gtest.h>

#include <random>

#include "BestMakespan.h"
#include "ScheduleFixture.h"

namespace {

class OptimalMakespan : public ScheduleFixture {};

// With positive times the simulation yields Johnson's permutation, which is optimal.
TEST_F(OptimalMakespan, EqualsTheBestOverAllOrders) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 400; ++round) {
    // Round 9 has 1 + 9 % 7 = 3 parts with times from 1 to 5; with at most seven parts,
    // BestMakespan tries at most 5040 orders.
    const int count = 1 + round % 7;
    const int32_t longest = round % 2 ? 5 : 60;  // short times force many ties
    std::uniform_int_distribution<int32_t> time(1, longest);
    FlowShop parts(count);
    for (auto& part : parts) part = {time(random), time(random)};

    Build(parts);
    const auto machine1 = LineOperations(0);
    const auto machine2 = LineOperations(1);
    ASSERT_EQ(static_cast<int>(machine1.size()), count);
    ASSERT_EQ(machine2.size(), machine1.size());
    for (int i = 0; i < count; ++i) EXPECT_EQ(machine1[i].part, machine2[i].part);
    EXPECT_EQ(RowCount, 2);
    ASSERT_EQ(Makespan, BestMakespan(parts)) << "round " << round;
    ExpectTableInvariants();
  }
}

}  // namespace
