#include "FlowShopRun.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

TScheduleRun FlowShopRun(int jobs, int machines, uint32_t seed) {
  // The generator's numbers are the same everywhere, unlike a distribution's.
  std::mt19937 random(seed);
  TScheduleRun run;
  run.Lines.resize(machines);
  std::vector<int64_t> free(machines, 0);  // when each machine is next free
  for (int job = 0; job < jobs; ++job) {
    TRunJob part{std::to_string(job + 1), {}};
    int64_t ready = 0;  // when the job leaves the machine before
    for (int machine = 0; machine < machines; ++machine) {
      const int64_t time = random() % 99 + 1;
      part.Times.push_back(time);
      const int64_t start = std::max(ready, free[machine]);
      ready = free[machine] = start + time;
      run.Lines[machine].push_back(TTimedOperation{job, start, ready});
    }
    run.Jobs.push_back(part);
  }
  run.RowCount = machines;
  run.Makespan = std::max<int64_t>(free.back(), 1);
  return run;
}
