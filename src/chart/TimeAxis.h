#pragma once
// The steps of a chart's time axis: 1, 2 or 5 × 10^k units, the finest whose ticks stand at
// least a given distance apart.

#include <cstdint>

// The step for an axis from 0 to `span` units drawn `pixels` wide whose tick labels must stand
// `minimumGap` pixels apart; a step of `span` or more when none finer keeps that gap.
int64_t TickStep(int64_t span, int pixels, int minimumGap);
