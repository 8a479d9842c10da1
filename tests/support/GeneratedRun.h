#pragma once
// Runs made up for tests of any number of machines and jobs, as a flow shop takes the jobs in
// their order: each machine after the one before it, each job after the one before it.

#include <cstdint>

#include "model/ScheduleRun.h"

// Times drawn from 0 to `longest` by a generator seeded with `seed`, so a run is the same every
// time; a time of 0 gives an operation of no length.
TScheduleRun GeneratedRun(int machines, int jobs, uint32_t seed, int64_t longest = 99);
