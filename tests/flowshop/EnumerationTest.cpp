/*
 * Checks EnumerateOrders against a brute force that tries every permutation and rebuilds each
 * makespan. The random tables and one table where every order ties both need agreement on the
 * least makespan, on how many orders reach it, and on the first orders listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "RandomTables.h"
#include "flowshop/Enumeration.h"

namespace {

// The yardstick, as plain as it goes: every order by std::next_permutation, each makespan by the
// recurrence on the whole table.
TEnumeration BruteForce(const TProcessingTimes& times) {
  // The table must hold at least one job, since front() reads the machine count from the first.
  const std::size_t machines = times.front().size();
  TJobOrder order(times.size());
  std::iota(order.begin(), order.end(), 0);
  // A count of 0 means nothing is recorded yet, so the first makespan always becomes the best.
  TEnumeration best{-1, 0, {}};
  std::vector<std::vector<int64_t>> finish(order.size(), std::vector<int64_t>(machines));
  do {
    for (std::size_t i = 0; i < order.size(); ++i) {
      for (std::size_t k = 0; k < machines; ++k) {
        const int64_t jobReady = k > 0 ? finish[i][k - 1] : 0;
        const int64_t machineFree = i > 0 ? finish[i - 1][k] : 0;
        // A job starts on machine k once it has left machine k−1 and the previous job has left
        // machine k.
        finish[i][k] = std::max(jobReady, machineFree) + times[order[i]][k];
      }
    }
    const int64_t makespan = finish.back().back();
    // Larger makespans are skipped; a smaller one resets the count and list, and an equal one only
    // adds to them.
    if (best.Count > 0 && makespan > best.Makespan) continue;
    if (best.Count == 0 || makespan < best.Makespan) best = {makespan, 0, {}};
    ++best.Count;
    // next_permutation goes in lexicographic order, so the list keeps the first optimal orders in
    // that order.
    if (best.First.size() < ListedOptimalOrders) best.First.push_back(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

TEST(Enumeration, AgreesWithTryingEveryOrderPlainly) {
  std::mt19937 random(90210);
  for (int round = 0; round < 300; ++round) {
    const int jobs = 1 + round % 8;
    const int machines = 2 + round % 3;
    // Times of 0 … 2 give many orders of the least makespan, more than are listed.
    const TProcessingTimes times = RandomTimes(jobs, machines, 0, round % 2 ? 2 : 30, random);
    SCOPED_TRACE(testing::Message() << "round " << round << ": " << jobs << " x " << machines);
    const TEnumeration expected = BruteForce(times);
    const TEnumeration found = EnumerateOrders(times);
    EXPECT_EQ(found.Makespan, expected.Makespan);
    EXPECT_EQ(found.Count, expected.Count);
    EXPECT_EQ(found.First, expected.First);
  }
}

// No branch may be cut where every order is optimal.
TEST(Enumeration, CountsEveryOrderWhereAllAreEqual) {
  const TEnumeration every = EnumerateOrders(TProcessingTimes(8, {1, 1, 1}));
  // With eight unit jobs on three machines, the last job leaves machine 1 at 8 and machine 3 at 8
  // + 2 = 10.
  EXPECT_EQ(every.Makespan, 10);
  EXPECT_EQ(every.Count, 40320);  // 8!
  ASSERT_EQ(every.First.size(), static_cast<std::size_t>(ListedOptimalOrders));
  EXPECT_EQ(every.First[0], (TJobOrder{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(every.First[1], (TJobOrder{0, 1, 2, 3, 4, 5, 7, 6}));
  EXPECT_EQ(every.First[9], (TJobOrder{0, 1, 2, 3, 5, 6, 7, 4}));
}

}  // namespace
