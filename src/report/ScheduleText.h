#pragma once
// The run's schedule as text for people: each machine's operations, the makespan and the
// parts left out. Parts go by their labels, machines are numbered from 1.

#include <string>

#include "model/ScheduleRun.h"

std::string ScheduleText(const TScheduleRun& run);
