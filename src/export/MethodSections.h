#pragma once
// The steps of each method of a job table's solution as a model answer writes them, a section
// a method: Johnson's rule, Johnson's three-machine case, Palmer, CDS and NEH, then the search
// and branch and bound where they ran.

#include <vector>

#include "export/Document.h"
#include "export/TableWriter.h"
#include "flowshop/Solving.h"

// Up to this many jobs the steps are written in full: Johnson's sequence so far at each step
// and NEH's makespan at every candidate position. Beyond, where those would fill pages,
// Johnson's steps give the place taken and NEH's are one line each.
constexpr int StepsInFullUpTo = 12;

// The sections of the methods the solution holds, in the order johnson, johnson3, palmer,
// cds, neh, ig, bnb.
std::vector<TSection> MethodSections(const TFlowShopSolution& solution, const TTableWriter& text);
