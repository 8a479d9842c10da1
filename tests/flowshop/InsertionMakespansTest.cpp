/*
 * Checks InsertionMakespans against scheduling each insertion in full. For a random partial order
 * and one job outside it, the makespan at every position must equal MakespanOf on the order with
 * the job placed there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "RandomTables.h"
#include "flowshop/InsertionMakespans.h"
#include "flowshop/PermutationSchedule.h"

namespace {

TEST(InsertionMakespans, EqualTheMakespanOfEachInsertion) {
  std::mt19937 random(4412);
  for (int round = 0; round < 300; ++round) {
    const int jobs = 1 + round % 13;
    const int machines = 2 + round % 19;
    // Times of 0 to 2 in every third round give many ties between positions.
    const TProcessingTimes times = RandomTimes(jobs, machines, 0, round % 3 ? 20 : 2, random);
    TJobOrder shuffled(jobs);
    std::iota(shuffled.begin(), shuffled.end(), 0);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    const int job = shuffled.back();
    // round % jobs keeps from none to all of the other jobs; the inserted job is the last shuffled
    // one, so it is never in the partial order.
    const TJobOrder partial(shuffled.begin(), shuffled.begin() + round % jobs);  // from none to all the others
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << partial.size() << " of " << jobs << " jobs");
    const std::vector<int64_t> makespans = InsertionMakespans(times, partial, job);
    ASSERT_EQ(makespans.size(), partial.size() + 1);
    for (std::size_t position = 0; position <= partial.size(); ++position) {
      TJobOrder inserted = partial;
      inserted.insert(inserted.begin() + position, job);
      EXPECT_EQ(makespans[position], MakespanOf(times, inserted)) << "at " << position;
    }
  }
}

}  // namespace
