#pragma once
// A time of a run as people read it: the integer over 10^decimals written with that many
// decimals after a point, so that every figure of a run shows the same number of them.

#include <cstdint>
#include <string>

std::string TimeText(int64_t time, int decimals);
