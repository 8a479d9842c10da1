/*
 * ExplainRun reads the scheduled parts off machine 1's line and measures them three ways:
 * Johnson's rule by hand, the lower bound and every order tried. The same lower bound and search
 * run again over all parts, but only where some parts are left out.
 */
#include "analysis/Explanation.h"

#include <algorithm>

#include "model/ScheduleRun.h"

namespace {

// Johnson's rule on the times of `parts`, ties to the lower part number as the simulation
// breaks them, its steps and order naming the parts themselves.
TJohnsonResult JohnsonOfParts(const TJobTimes& times, std::vector<int> parts) {
  std::sort(parts.begin(), parts.end());
  TTwoMachineTimes scheduled;
  for (const int part : parts) scheduled.push_back(times[part]);
  TJohnsonResult johnson = JohnsonOrder(scheduled);
  // Johnson's indices point into the sorted copy, so parts {4,1} become {1,4} and index 0 maps
  // back to part 1.
  for (int& job : johnson.Order) job = parts[job];
  for (TJohnsonStep& step : johnson.Steps) step.Job = parts[step.Job];
  return johnson;
}

}  // namespace

TExplanation ExplainRun(const TScheduleRun& run) {
  TExplanation explanation;
  explanation.times = TwoMachineTimes(run);
  for (int part = 0; part < static_cast<int>(run.Jobs.size()); ++part) explanation.parts.push_back(part);
  explanation.leftOut = LeftOutJobs(run);
  explanation.program = DescribeLines(run.Lines[0], run.Lines[1]);
  for (const TTimedOperation& operation : explanation.program.lines[0]) explanation.order.push_back(operation.part);
  explanation.johnson = JohnsonOfParts(explanation.times, explanation.order);
  explanation.lowerBound = LowerBound(explanation.times, explanation.order);
  // TryEveryOrder needs a part, so with nothing scheduled best stays empty and the verdict stays
  // false.
  if (!explanation.order.empty()) {
    explanation.best = TryEveryOrder(explanation.times, explanation.order);
    explanation.programOrderIsBest = explanation.program.length == explanation.best->length;
  }
  if (!explanation.leftOut.empty()) {
    explanation.allParts = TAllPartsFigures{LowerBound(explanation.times, explanation.parts),
                                            TryEveryOrder(explanation.times, explanation.parts)};
  }
  return explanation;
}
