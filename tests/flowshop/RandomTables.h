#pragma once
// Processing times made up for the flow shop's tests, the same every run for a seed.

#include <cstdint>
#include <random>

#include "flowshop/ProcessingTimes.h"

// Times drawn from `shortest` to `longest`; short ranges give many ties, 0 operations of no length.
TProcessingTimes RandomTimes(int jobs, int machines, int64_t shortest, int64_t longest, std::mt19937& random);
