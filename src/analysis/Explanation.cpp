#include "analysis/Explanation.h"

#include "model/ScheduleRun.h"

TExplanation ExplainRun(const TScheduleRun& run) {
  TExplanation explanation;
  explanation.times = TwoMachineTimes(run);
  for (int part = 0; part < static_cast<int>(run.Jobs.size()); ++part) explanation.parts.push_back(part);
  explanation.leftOut = LeftOutJobs(run);
  explanation.program = DescribeLines(run.Lines[0], run.Lines[1]);
  for (const TTimedOperation& operation : explanation.program.lines[0]) explanation.order.push_back(operation.part);
  explanation.lowerBound = LowerBound(explanation.times, explanation.order);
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
