/*
 * Builds the run job by job, drawing each time as it goes, and starts each operation once both the
 * job and the machine are free.
 */
#include "GeneratedRun.h"

#include <algorithm>
#include <random>
#include <string>

TScheduleRun GeneratedRun(int machines, int jobs, uint32_t seed, int64_t longest) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int64_t> time(0, longest);
  TScheduleRun run;
  run.Lines.resize(machines);
  std::vector<int64_t> free(machines, 0);
  for (int job = 0; job < jobs; ++job) {
    TRunJob part;
    part.Label = std::to_string(job + 1);
    int64_t ready = 0;
    for (int machine = 0; machine < machines; ++machine) {
      part.Times.push_back(time(random));
      // With times (2, 3) and then (4, 1) on two machines, job 2 starts on machine 2 at max(6, 5)
      // = 6.
      const int64_t start = std::max(ready, free[machine]);
      ready = free[machine] = start + part.Times.back();
      run.Lines[machine].push_back({job, start, ready});
    }
    run.Jobs.push_back(part);
  }
  run.RowCount = machines;
  // The floor of 1 gives a run of only zero times a makespan of 1.
  run.Makespan = std::max<int64_t>(1, *std::max_element(free.begin(), free.end()));
  return run;
}
