#pragma once
// Johnson's order of a two-machine flow shop, which is optimal, and the steps of the classic
// way to find it by hand: take the least remaining time, place its job first if the time is
// on the first machine, last if on the second, and strike the job out.

#include <array>
#include <cstdint>
#include <vector>

#include "flowshop/ProcessingTimes.h"

using TTwoMachineTimes = std::vector<std::array<int64_t, 2>>;  // [job]{first, second}

struct TJohnsonStep {
  int Job;
  int Machine;       // 0 or 1: the machine of the least remaining time
  int64_t Time;      // that time
  bool PlacedFirst;  // at the front (machine 0) or at the back (machine 1) of the open places
  int Position;      // its place in the final order, 0-based
};

struct TJohnsonResult {
  TJobOrder Order;
  std::vector<TJohnsonStep> Steps;  // one per job; they fill exactly Order
};

// The order by JohnsonComesFirst. A job whose second time is 0 and first positive goes last;
// several such keep their table order.
TJohnsonResult JohnsonOrder(const TTwoMachineTimes& times);

// The first two machines' times of each job.
TTwoMachineTimes FirstTwoMachines(const TProcessingTimes& times);
