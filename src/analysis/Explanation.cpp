#include "analysis/Explanation.h"

#include <utility>

#include "model/Tables.h"
#include "schedule/Schedule.h"

TExplanation BuildExplainedSchedule() {
  TExplanation explanation;
  for (int slot = 0; slot < PartCapacity; ++slot) {
    if (Parts[slot].Stage != StageDone) explanation.parts.push_back(slot);
  }
  TStepRecorder recorder;
  {
    TScheduleListening listening(recorder);
    BuildSchedule();
  }
  explanation.steps = std::move(recorder.Steps);
  explanation.program = DescribeMachineTable();
  for (const TTimedOperation& operation : explanation.program.lines[0]) explanation.order.push_back(operation.part);
  for (const int slot : explanation.parts) {
    if (Parts[slot].Stage == StageWaitingForMachine1) explanation.leftOut.push_back(slot);
  }
  explanation.lowerBound = LowerBound(explanation.order);
  if (!explanation.order.empty()) {
    explanation.best = TryEveryOrder(explanation.order);
    explanation.programOrderIsBest = explanation.program.length == explanation.best->length;
  }
  return explanation;
}
