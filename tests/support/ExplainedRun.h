#pragma once
// The run of the tables as a reading left them, built, and its explanation.

#include "analysis/Explanation.h"
#include "model/ScheduleRun.h"

struct TExplainedRun {
  TScheduleRun run;
  TExplanation explanation;
};

TExplainedRun ExplainTables();
