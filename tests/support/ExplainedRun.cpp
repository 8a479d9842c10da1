/*
 * Builds the run from the current tables and pairs it with its explanation.
 */
#include "ExplainedRun.h"

#include "schedule/ScheduleRunBuilding.h"

TExplainedRun ExplainTables() {
  TExplainedRun explained{BuildScheduleRun({}), {}};
  explained.explanation = ExplainRun(explained.run);
  return explained;
}
