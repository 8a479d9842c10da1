/*
 * Builds the full timetable of one job order and derives each machine's idle gaps and idle totals
 * from it. Each operation starts when the job has left the previous machine and the machine has
 * finished the previous job. MakespanOf repeats the same recurrence with a single row of finishes
 * when only the makespan is needed. MachineBounds gathers, per machine, the earliest start any
 * remaining job can reach there, the machine's whole load, and the least time any job still needs
 * after it. MachineLowerBound takes the greatest of these sums.
 */
#include "flowshop/PermutationSchedule.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// The gaps of positive length between the operations of one machine, taken in order, and
// before Makespan.
std::vector<TIdlePeriod> IdleOf(const TFlowSchedule& schedule, int machine) {
  std::vector<TIdlePeriod> idle;
  // free is the machine's last finish so far. Starting it at 0 records the gap before the
  // machine's first job: machine 1, for example, is idle from 0 until the first job leaves machine
  // 0.
  int64_t free = 0;
  for (std::size_t position = 0; position < schedule.Order.size(); ++position) {
    const int64_t start = schedule.Start[position][machine];
    if (start > free) idle.push_back({free, start});
    free = schedule.Finish[position][machine];
  }
  // On the last machine the last finish is Makespan itself, so only the earlier machines can get a
  // trailing gap.
  if (schedule.Makespan > free) idle.push_back({free, schedule.Makespan});
  return idle;
}

}  // namespace

TFlowSchedule ScheduleInOrder(const TProcessingTimes& times, const TJobOrder& order) {
  const int machines = MachineCountOf(times);
  TFlowSchedule schedule;
  schedule.Order = order;
  for (std::size_t position = 0; position < order.size(); ++position) {
    const std::vector<int64_t>& job = times[order[position]];
    std::vector<int64_t> start(machines), finish(machines), waiting(machines - 1);
    for (int machine = 0; machine < machines; ++machine) {
      // A job reaches machine k when it finishes on k − 1. It can start only once the previous
      // position has freed k: ready at 7 with the machine free at 5, it starts at 7.
      const int64_t jobReady = machine > 0 ? finish[machine - 1] : 0;
      const int64_t machineFree = position > 0 ? schedule.Finish[position - 1][machine] : 0;
      start[machine] = std::max(jobReady, machineFree);
      finish[machine] = start[machine] + job[machine];
      // This is zero unless the machine was still busy with the previous job when this one
      // arrived.
      if (machine > 0) waiting[machine - 1] = start[machine] - finish[machine - 1];
    }
    schedule.Start.push_back(start);
    schedule.Finish.push_back(finish);
    schedule.Waiting.push_back(waiting);
  }
  // An empty order leaves Makespan at 0, so no machine gets a gap.
  if (!order.empty()) schedule.Makespan = schedule.Finish.back().back();
  for (int machine = 0; machine < machines; ++machine) {
    schedule.Idle.push_back(IdleOf(schedule, machine));
    int64_t total = 0;
    for (const TIdlePeriod& period : schedule.Idle.back()) total += period.Finish - period.Start;
    schedule.IdleTotal.push_back(total);
  }
  return schedule;
}

int64_t MakespanOf(const TProcessingTimes& times, const TJobOrder& order) {
  std::vector<int64_t> finish(MachineCountOf(times), 0);
  for (const int job : order) {
    int64_t ready = 0;
    for (std::size_t machine = 0; machine < finish.size(); ++machine) {
      // Before the update, finish[machine] holds the previous job's finish on this machine and
      // ready holds this job's finish on the machine before. This is the same max that
      // ScheduleInOrder takes. An empty order returns 0.
      ready = finish[machine] = std::max(ready, finish[machine]) + times[job][machine];
    }
  }
  return finish.back();
}

std::vector<TMachineBound> MachineBounds(const TProcessingTimes& times) {
  std::vector<int> jobs(times.size());
  std::iota(jobs.begin(), jobs.end(), 0);
  return MachineBounds(times, std::vector<int64_t>(MachineCountOf(times), 0), jobs);
}

std::vector<TMachineBound> MachineBounds(const TProcessingTimes& times, const std::vector<int64_t>& free,
                                         const std::vector<int>& jobs) {
  const int machines = MachineCountOf(times);
  // The Least fields start at the largest value, so the first job's figures replace them.
  std::vector<TMachineBound> bounds(
      machines, TMachineBound{std::numeric_limits<int64_t>::max(), 0, std::numeric_limits<int64_t>::max()});
  for (const int job : jobs) {
    const std::vector<int64_t>& time = times[job];
    // The job placed next: when it could start on each machine, and its time after it.
    int64_t ready = 0;
    for (int machine = 0; machine < machines; ++machine) {
      // The job is taken as the very next one placed, starting on each machine at the later of its
      // own arrival and free. Times {3, 5, 2} with free {0, 0, 0} start at 0, 3 and 8.
      const int64_t start = std::max(ready, free[machine]);
      bounds[machine].LeastBefore = std::min(bounds[machine].LeastBefore, start);
      bounds[machine].Load += time[machine];
      ready = start + time[machine];
    }
    int64_t after = 0;
    // The loop runs from the last machine back, so after is the job's time on the machines behind
    // this one. For {3, 5, 2} it is 0, 2 and 7 on machines 2, 1 and 0.
    for (int machine = machines; machine-- > 0;) {
      bounds[machine].LeastAfter = std::min(bounds[machine].LeastAfter, after);
      after += time[machine];
    }
  }
  return bounds;
}

int64_t MachineLowerBound(const TProcessingTimes& times) {
  int64_t bound = 0;
  // Every order is at least as long as each machine's bound, so the largest of them is a bound on
  // all orders.
  for (const TMachineBound& machine : MachineBounds(times)) bound = std::max(bound, machine.Bound());
  return bound;
}

int64_t MachineLowerBound(const TProcessingTimes& times, const std::vector<int64_t>& free,
                          const std::vector<int>& jobs) {
  int64_t bound = 0;
  for (const TMachineBound& machine : MachineBounds(times, free, jobs)) bound = std::max(bound, machine.Bound());
  return bound;
}
