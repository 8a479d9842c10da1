#pragma once
// An order the user gives, held against the program's schedule and the best of every order.

#include <vector>

#include "analysis/Explanation.h"
#include "analysis/MachineFigures.h"

// What makes a list of part numbers no order of the scheduled parts; `part` is the number
// concerned, as the user wrote it.
enum class TOrderFault { None, NotScheduled, Repeated, Missing };

struct TOrderProblem {
  TOrderFault fault = TOrderFault::None;
  int part = 0;
};

struct TOrderCheck {
  std::vector<int> order;  // parts
  TTwoMachineSchedule schedule;
  bool best = false;  // its length is the best of every order
};

// The first fault of `partNumbers` (numbered from 1) as an order of the explanation's
// scheduled parts: a number that is not one of them, then one given twice, then one missing.
TOrderProblem FindOrderProblem(const TExplanation& explanation, const std::vector<int>& partNumbers);

// The permutation schedule of `partNumbers`, which FindOrderProblem accepts.
TOrderCheck CheckOrder(const TExplanation& explanation, const std::vector<int>& partNumbers);
