/*
 * Returns the first reason the generator cannot make the request, as a message naming the
 * command's option, or "" when it can. Only a single optimum and many optima have extra limits.
 */
#include "exercise/ExerciseRequest.h"

std::string ExerciseRequestFault(const TExerciseRequest& request) {
  const std::string size = std::to_string(request.Jobs) + "x" + std::to_string(request.Machines);
  if (request.Optima == TOptimalOrders::One) {
    // Machine counts other than 2 or 3 allow no jobs, so any --optima=1 request with them fails.
    const int most = request.Machines == 2   ? MaxSingleOptimumJobsOnTwoMachines
                     : request.Machines == 3 ? MaxSingleOptimumJobsOnThreeMachines
                                             : 0;
    if (request.Jobs > most) {
      return "--optima=1 makes up to " + std::to_string(MaxSingleOptimumJobsOnTwoMachines) + " jobs on 2 machines or " +
             std::to_string(MaxSingleOptimumJobsOnThreeMachines) + " on 3, not " + size;
    }
    // The construction needs a distinct time for each job and one more.
    if (request.Longest - request.Shortest < request.Jobs) {
      // Example: 5 jobs from 3 need the 6 times 3–8; a range of 3–7 gives 7 − 3 = 4 < 5 and fails.
      return "--optima=1 with " + std::to_string(request.Jobs) + " jobs needs a range of at least " +
             std::to_string(request.Jobs + 1) + " times, such as " + std::to_string(request.Shortest) + "-" +
             std::to_string(request.Shortest + request.Jobs);
    }
  }
  // One job has only one order, so it cannot have two optimal ones.
  if (request.Optima == TOptimalOrders::Many && request.Jobs < 2) return "--optima=many needs 2 jobs or more";
  return "";
}
