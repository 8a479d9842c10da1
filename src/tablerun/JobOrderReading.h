#pragma once
// Reads an order of a table's jobs as people write it: names or numbers (1 the first job)
// separated by commas; spaces and the dashes of a written answer ("D-A-C-B-E", "D–A–C–B–E")
// separate too, wherever no job's name holds them.

#include <string>
#include <vector>

#include "flowshop/ProcessingTimes.h"

// What makes a text no order of all the table's jobs; `job` is the word concerned, as written.
enum class TJobOrderFault { None, Empty, Unknown, Repeated, Missing };

struct TJobOrderReading {
  TJobOrder Order;  // complete when Fault is None
  TJobOrderFault Fault = TJobOrderFault::None;
  std::string Job;
};

TJobOrderReading ReadJobOrder(const std::string& text, const std::vector<std::string>& jobNames);
