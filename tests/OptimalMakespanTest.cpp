/*
 * Makes random two-machine instances of one to seven parts and builds their schedule through the
 * fixture. It then checks that the makespan equals the brute-force best over all orders, that both
 * machines take the parts in the same order, and that the table invariants hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "ScheduleFixture.h"

namespace {

using Instance = std::vector<std::pair<int32_t, int32_t>>;

// Machine 2 starts a part once both it and machine 1 are done. Example: (3,5) then (6,2) gives
// machine1 3, machine2 8, then machine1 9, machine2 max(8,9)+2 = 11.
int32_t MakespanOfOrder(const Instance& parts, const std::vector<int>& order) {
  int32_t machine1 = 0;
  int32_t machine2 = 0;
  for (const int part : order) {
    machine1 += parts[part].first;
    machine2 = std::max(machine2, machine1) + parts[part].second;
  }
  return machine2;
}

int32_t BestMakespan(const Instance& parts) {
  // next_permutation visits every order only when it starts from the sorted order, which iota
  // gives; seven parts mean 5040 orders.
  std::vector<int> order(parts.size());
  std::iota(order.begin(), order.end(), 0);
  int32_t best = MakespanOfOrder(parts, order);
  while (std::next_permutation(order.begin(), order.end())) best = std::min(best, MakespanOfOrder(parts, order));
  return best;
}

class OptimalMakespan : public ScheduleFixture {};

// With positive times the simulation yields Johnson's permutation, which is optimal.
TEST_F(OptimalMakespan, EqualsTheBestOverAllOrders) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 400; ++round) {
    // The part count cycles from 1 to 7, so brute force stays small.
    const int count = 1 + round % 7;
    const int32_t longest = round % 2 ? 5 : 60;  // short times force many ties
    std::uniform_int_distribution<int32_t> time(1, longest);
    Instance parts(count);
    for (auto& part : parts) part = {time(random), time(random)};

    Build(parts);
    const auto machine1 = LineOperations(0);
    const auto machine2 = LineOperations(1);
    ASSERT_EQ(static_cast<int>(machine1.size()), count);
    ASSERT_EQ(machine2.size(), machine1.size());
    // The same part at each position on both machines shows the schedule is a permutation
    // schedule.
    for (int i = 0; i < count; ++i) EXPECT_EQ(machine1[i].part, machine2[i].part);
    EXPECT_EQ(RowCount, 2);
    ASSERT_EQ(Makespan, BestMakespan(parts)) << "round " << round;
    ExpectTableInvariants();
  }
}

}  // namespace
