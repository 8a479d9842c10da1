#pragma once
// Palmer's slope order: jobs whose times grow along the machines go first.

#include <cstdint>
#include <vector>

#include "flowshop/ProcessingTimes.h"

struct TPalmerResult {
  std::vector<int64_t> Slopes;  // [job]: Σ_k (2k − m − 1)·p_k over the machines k = 1 … m
  TJobOrder Order;              // by decreasing slope, ties to the earlier job
};

TPalmerResult PalmerOrder(const TProcessingTimes& times);
