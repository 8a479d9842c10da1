#pragma once
// What an exercise is asked to be: its jobs and machines, the seed of its random numbers, the
// range of its times, how many orders are optimal and how its jobs are named.

#include <cstdint>
#include <string>

enum class TOptimalOrders { Any, One, Many };
enum class TJobNaming { Numbers, Letters, Roman };

constexpr int MinExerciseJobs = 1;
constexpr int MaxExerciseJobs = 500;
constexpr int MinExerciseMachines = 2;
constexpr int MaxExerciseMachines = 20;
constexpr int64_t MaxExerciseTime = 99999;
// The sizes whose single optimal order is made on purpose and checked by trying every order.
constexpr int MaxSingleOptimumJobsOnTwoMachines = 10;
constexpr int MaxSingleOptimumJobsOnThreeMachines = 8;

struct TExerciseRequest {
  int Jobs = 0;
  int Machines = 0;
  uint64_t Seed = 1;
  int64_t Shortest = 1;  // every time lies from Shortest to Longest
  int64_t Longest = 20;
  TOptimalOrders Optima = TOptimalOrders::Any;
  TJobNaming Naming = TJobNaming::Numbers;
};

// Why the exercise cannot be made, in English as the command line's messages are; empty when
// it can. The size and the range are taken to lie within the limits above.
std::string ExerciseRequestFault(const TExerciseRequest& request);
