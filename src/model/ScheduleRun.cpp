#include "model/ScheduleRun.h"

namespace {

std::vector<int> JobsPlaced(const TScheduleRun& run, bool scheduled) {
  std::vector<int> jobs;
  for (int job = 0; job < static_cast<int>(run.Jobs.size()); ++job) {
    if ((run.Jobs[job].Placement == TJobPlacement::Scheduled) == scheduled) jobs.push_back(job);
  }
  return jobs;
}

}  // namespace

std::vector<int> ScheduledJobs(const TScheduleRun& run) { return JobsPlaced(run, true); }

std::vector<int> LeftOutJobs(const TScheduleRun& run) { return JobsPlaced(run, false); }
