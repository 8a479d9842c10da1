/*
 * FindOrderProblem checks the user's part numbers against the scheduled parts before CheckOrder
 * times them. Numbers count from 1 and parts from 0, hence the plus or minus one throughout.
 */
#include "analysis/OrderCheck.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

TOrderProblem FindOrderProblem(const TExplanation& explanation, const std::vector<int>& partNumbers) {
  const std::vector<int>& scheduled = explanation.order;
  for (const int number : partNumbers) {
    if (!Contains(scheduled, number - 1)) return {TOrderFault::NotScheduled, number};
  }
  for (auto number = partNumbers.begin(); number != partNumbers.end(); ++number) {
    // A number counts as repeated at its second occurrence: with scheduled parts {0,2}, the
    // numbers 1,1 pass the first loop and are caught here on 1.
    if (std::find(partNumbers.begin(), number, *number) != number) return {TOrderFault::Repeated, *number};
  }
  for (const int slot : scheduled) {
    if (!Contains(partNumbers, slot + 1)) return {TOrderFault::Missing, slot + 1};
  }
  return {};
}

TOrderCheck CheckOrder(const TExplanation& explanation, const std::vector<int>& partNumbers) {
  TOrderCheck check;
  for (const int number : partNumbers) check.order.push_back(number - 1);
  check.schedule = SchedulePermutation(explanation.times, check.order);
  // best is false when the explanation has no best, that is when nothing is scheduled.
  check.best = explanation.best && check.schedule.length == explanation.best->length;
  return check;
}
