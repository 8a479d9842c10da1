// Exercises made up from a seed: the same times for the same request, times within the
// range, and the number of optimal orders asked for, counted by trying every order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exercise/ExerciseGeneration.h"
#include "flowshop/Enumeration.h"

namespace {

// The range defaults to 1-20, the default the generation tests call the default range.
TExerciseRequest Request(int jobs, int machines, uint64_t seed, TOptimalOrders optima, int64_t shortest = 1,
                         int64_t longest = 20) {
  TExerciseRequest request;
  request.Jobs = jobs;
  request.Machines = machines;
  request.Seed = seed;
  request.Optima = optima;
  request.Shortest = shortest;
  request.Longest = longest;
  return request;
}

std::string Describe(const TExerciseRequest& request) {
  return std::to_string(request.Jobs) + "x" + std::to_string(request.Machines) + " seed " +
         std::to_string(request.Seed) + " range " + std::to_string(request.Shortest) + "-" +
         std::to_string(request.Longest);
}

// The times have the request's size and lie in its range.
void ExpectShapedAsAsked(const TProcessingTimes& times, const TExerciseRequest& request) {
  ASSERT_EQ(JobCountOf(times), request.Jobs) << Describe(request);
  for (const std::vector<int64_t>& job : times) {
    ASSERT_EQ(static_cast<int>(job.size()), request.Machines) << Describe(request);
    for (const int64_t time : job) {
      EXPECT_GE(time, request.Shortest) << Describe(request);
      EXPECT_LE(time, request.Longest) << Describe(request);
    }
  }
}

TEST(ExerciseGeneration, TheSameSeedGivesTheSameTimesAndAnotherOthers) {
  // Fixed times for 5 × 2 with seed 1, so any change in how times are drawn from a seed shows up
  // here.
  const TProcessingTimes pinned = {{6, 20}, {11, 16}, {2, 9}, {6, 14}, {1, 11}};
  EXPECT_EQ(GenerateExercise(Request(5, 2, 1, TOptimalOrders::Any)), pinned);
  for (const TOptimalOrders optima : {TOptimalOrders::Any, TOptimalOrders::One, TOptimalOrders::Many}) {
    const TExerciseRequest request = Request(6, 3, 12345, optima);
    EXPECT_EQ(GenerateExercise(request), GenerateExercise(request));
    // Neighbouring seeds must already give different times, in each of the three optima modes.
    EXPECT_NE(GenerateExercise(request), GenerateExercise(Request(6, 3, 12346, optima)));
  }
}

TEST(ExerciseGeneration, RandomTimesFillTheRange) {
  for (const TExerciseRequest& request :
       {Request(500, 20, 3, TOptimalOrders::Any, 1, 99999), Request(40, 2, 4, TOptimalOrders::Any, 7, 7),
        Request(1, 2, 5, TOptimalOrders::Any, 10, 12)}) {
    ExpectShapedAsAsked(GenerateExercise(request), request);
  }
  // Over many jobs every time of a short range is drawn.
  const TProcessingTimes times = GenerateExercise(Request(100, 2, 6, TOptimalOrders::Any, 3, 8));
  for (int64_t time = 3; time <= 8; ++time) {
    EXPECT_TRUE(std::any_of(times.begin(), times.end(), [&](const std::vector<int64_t>& job) {
      return std::find(job.begin(), job.end(), time) != job.end();
    })) << time;
  }
}

TEST(ExerciseGeneration, OneOptimumHasExactlyOneOptimalOrder) {
  struct TSizes {
    int machines;
    int mostJobs;
  };
  for (const TSizes sizes : {TSizes{2, MaxSingleOptimumJobsOnTwoMachines}, {3, MaxSingleOptimumJobsOnThreeMachines}}) {
    for (int jobs = 1; jobs <= sizes.mostJobs; ++jobs) {
      for (uint64_t seed = 1; seed <= 12; ++seed) {
        // The default range, the narrowest the construction takes, and a wide one.
        for (const auto& [shortest, longest] : {std::pair<int64_t, int64_t>{1, 20}, {5, 5 + jobs}, {1, 99999}}) {
          const TExerciseRequest request = Request(jobs, sizes.machines, seed, TOptimalOrders::One, shortest, longest);
          const TProcessingTimes times = GenerateExercise(request);
          ExpectShapedAsAsked(times, request);
          // EnumerateOrders tries every order, and its Count must show exactly one optimal order.
          EXPECT_EQ(EnumerateOrders(times).Count, 1) << Describe(request);
        }
      }
    }
  }
}

TEST(ExerciseGeneration, ManyOptimaHasAtLeastTwoOptimalOrders) {
  for (const int machines : {2, 3, 5}) {
    for (int jobs = 2; jobs <= 8; ++jobs) {
      for (uint64_t seed = 1; seed <= 8; ++seed) {
        for (const auto& [shortest, longest] : {std::pair<int64_t, int64_t>{1, 20}, {1, 99999}}) {
          const TExerciseRequest request = Request(jobs, machines, seed, TOptimalOrders::Many, shortest, longest);
          const TProcessingTimes times = GenerateExercise(request);
          ExpectShapedAsAsked(times, request);
          // At least two optimal orders, for each size from 2 to 8 jobs on 2, 3 and 5 machines.
          EXPECT_GE(EnumerateOrders(times).Count, 2) << Describe(request);
        }
      }
    }
  }
}

TEST(ExerciseGeneration, ManyOptimaBeyondTriedOrdersHasTwoJobsAlike) {
  // Two jobs of the same times, swapped, leave every makespan as it was.
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    // The sizes run from MaxEnumeratedJobs + 2 to MaxEnumeratedJobs + 6 jobs on 4 machines, past
    // what is counted by trying every order.
    const TExerciseRequest request =
        Request(MaxEnumeratedJobs + 1 + static_cast<int>(seed), 4, seed, TOptimalOrders::Many, 1, 99999);
    TProcessingTimes times = GenerateExercise(request);
    ExpectShapedAsAsked(times, request);
    // Sorting the rows places identical jobs next to each other, so adjacent_find finds a
    // duplicated pair if there is one.
    std::sort(times.begin(), times.end());
    EXPECT_NE(std::adjacent_find(times.begin(), times.end()), times.end()) << Describe(request);
  }
}

TEST(ExerciseGeneration, RequestsBeyondTheConstructionAreRefused) {
  struct TCase {
    TExerciseRequest request;
    const char* fault;
  };
  // An empty fault means the request is accepted. With one optimum, 10 jobs in 3-13 (11 values)
  // pass, while 6 jobs in 3-8 (6 values) fall short of the 7 needed. Many optima needs two jobs,
  // and a one-value range is refused in neither listed case.
  const std::vector<TCase> cases = {
      {Request(11, 2, 1, TOptimalOrders::One), "--optima=1 makes up to 10 jobs on 2 machines or 8 on 3, not 11x2"},
      {Request(9, 3, 1, TOptimalOrders::One), "--optima=1 makes up to 10 jobs on 2 machines or 8 on 3, not 9x3"},
      {Request(3, 4, 1, TOptimalOrders::One), "--optima=1 makes up to 10 jobs on 2 machines or 8 on 3, not 3x4"},
      {Request(6, 2, 1, TOptimalOrders::One, 3, 8),
       "--optima=1 with 6 jobs needs a range of at least 7 times, such as 3-9"},
      {Request(1, 2, 1, TOptimalOrders::Many), "--optima=many needs 2 jobs or more"},
      {Request(10, 2, 1, TOptimalOrders::One, 3, 13), ""},
      {Request(500, 20, 1, TOptimalOrders::Many), ""},
      {Request(500, 20, 1, TOptimalOrders::Any, 4, 4), ""},
  };
  for (const TCase& each : cases) EXPECT_EQ(ExerciseRequestFault(each.request), each.fault) << Describe(each.request);
}

}  // namespace
