#pragma once
// The shortest makespan of a two-machine flow shop over every order of its parts, found by
// trying them all: the yardstick for Johnson's order on a few parts.

#include <cstdint>
#include <utility>
#include <vector>

using FlowShop = std::vector<std::pair<int32_t, int32_t>>;  // (machine-1, machine-2) time per part

int64_t BestMakespan(const FlowShop& parts);
