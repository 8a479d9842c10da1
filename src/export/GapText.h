#pragma once
// How far a makespan lies above a bound, in per cent, as the explanation writes it.

#include <cstdint>
#include <string>

// (value − bound) / bound · 100 with one decimal, rounded half up, in integers only: "2.5"
// for 41 over 40, "0.0" when they are equal. Below the bound the per cent is negative, its
// magnitude rounded the same way. A bound of 0 (or less) gives "0.0" for a value equal to it
// and "∞" for any other.
std::string GapPercentText(int64_t value, int64_t bound);
