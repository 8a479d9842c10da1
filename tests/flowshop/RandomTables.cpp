/*
 * Fills job-by-machine tables of random processing times.
 */
#include "RandomTables.h"

// Both ends are included; this uses the standard library's distribution.
TProcessingTimes RandomTimes(int jobs, int machines, int64_t shortest, int64_t longest, std::mt19937& random) {
  std::uniform_int_distribution<int64_t> time(shortest, longest);
  TProcessingTimes times(jobs, std::vector<int64_t>(machines));
  for (std::vector<int64_t>& job : times) {
    for (int64_t& value : job) value = time(random);
  }
  return times;
}
