/*
 * Collects, by index, the jobs whose placement is anything but Scheduled.
 */
#include "model/ScheduleRun.h"

std::vector<int> LeftOutJobs(const TScheduleRun& run) {
  std::vector<int> jobs;
  for (int job = 0; job < static_cast<int>(run.Jobs.size()); ++job) {
    if (run.Jobs[job].Placement != TJobPlacement::Scheduled) jobs.push_back(job);
  }
  return jobs;
}
