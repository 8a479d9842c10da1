#pragma once
// Puts the global tables back as a fresh program start has them, so that each test
// stands for a run of its own.

#include <iosfwd>
#include <vector>

#include "model/Tables.h"

void ResetTablesToProgramStart();

struct ScheduledOperation {
  int part;  // numbered from 1, as on the chart
  int start;
  int finish;
  bool operator==(const ScheduledOperation& other) const {
    return part == other.part && start == other.start && finish == other.finish;
  }
};

void PrintTo(const ScheduledOperation& op, std::ostream* out);

// The operations of one machine line in list order.
std::vector<ScheduledOperation> LineOperations(int line);

// How many operation records all ten lines hold together.
int CountOperations();
