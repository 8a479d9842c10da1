// Taillard's generator against the first times of ta001 that his paper prints.

#include <gtest/gtest.h>

#include <vector>

#include "flowshop/TaillardInstances.h"

namespace {

TEST(TaillardInstances, GenerateTheFirstTimesOfTa001) {
  const TTaillardInstance& ta001 = TaillardTwentyByFive().front();
  const TProcessingTimes times = TaillardTimes(ta001.Jobs, ta001.Machines, ta001.TimeSeed);
  ASSERT_EQ(times.size(), 20u);
  std::vector<int64_t> firstOnMachineOne;
  // times is indexed job first, so times[job][0] is each job's time on the first machine; only the
  // first five jobs are checked against the printed values.
  for (int job = 0; job < 5; ++job) firstOnMachineOne.push_back(times[job][0]);
  EXPECT_EQ(firstOnMachineOne, (std::vector<int64_t>{54, 83, 15, 71, 77}));
  for (const TTaillardInstance& instance : TaillardTwentyByFive()) {
    for (const std::vector<int64_t>& job : TaillardTimes(instance.Jobs, instance.Machines, instance.TimeSeed)) {
      ASSERT_EQ(job.size(), 5u);
      // Every instance of the twenty-by-five set, not only ta001, must give times from 1 to 99 on
      // each of its five machines.
      for (const int64_t time : job) EXPECT_TRUE(time >= 1 && time <= 99) << instance.Name;
    }
  }
}

}  // namespace
