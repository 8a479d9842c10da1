#pragma once
// The run's schedule as text for people: each machine's operations, the makespan and the
// parts left out. Parts go by their labels, machines are numbered from 1.

#include <string>

#include "flowshop/PermutationSchedule.h"
#include "jobtable/JobTable.h"
#include "model/ScheduleRun.h"

std::string ScheduleText(const TScheduleRun& run);

// A job table's schedule as a table for a terminal: per job in the order its start and finish
// on each machine and its waiting before each machine after the first, then the makespan.
std::string TableScheduleText(const TJobTable& table, const TFlowSchedule& schedule);
