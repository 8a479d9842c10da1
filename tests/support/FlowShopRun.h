#pragma once
// A run of many machines, as no data file of the seed's two holds: jobs labelled "1", "2", …
// with times from 1 to 99 drawn by a generator of the given seed, scheduled in their order as
// a permutation flow shop. Made by hand, it needs no reader; the tests and the benchmarks of
// the readable chart draw it.

#include <cstdint>

#include "model/ScheduleRun.h"

TScheduleRun FlowShopRun(int jobs, int machines, uint32_t seed);
