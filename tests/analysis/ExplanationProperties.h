#pragma once
// What every run and its explanation must keep, whatever the data: checked against the
// tables just built.

#include "analysis/Explanation.h"
#include "model/ScheduleRun.h"

void ExpectExplanationProperties(const TScheduleRun& run, const TExplanation& explanation);
