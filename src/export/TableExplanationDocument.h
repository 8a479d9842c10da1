#pragma once
// The explanation of a job table's flow shop as a model answer writes it, and the check of an
// order given for it, as documents of sections in the language given. Jobs and machines go
// by the table's names, every time with the table's decimals.

#include "export/Document.h"
#include "export/Language.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/Solving.h"
#include "jobtable/JobTable.h"
#include "model/ReadingNotes.h"

// The reading's notes where there are any; the table; the lower bound with the machine that
// gives it; each method's steps; the methods side by side with the optimum, or with the best
// found and the lower bound where the optimum is not proved; and the chart's order with its
// times, waiting and idle periods.
TDocument TableExplanationDocument(const TJobTable& table, const TFlowShopSolution& solution,
                                   const TReadingNotes& notes, TLanguage language);

// An order given by the user, its schedule and figures beside the chart's, and whether it is
// optimal (where the optimum is proved) or how far above the best known and the lower bound.
TDocument TableOrderCheckDocument(const TJobTable& table, const TFlowShopSolution& solution, const TFlowSchedule& given,
                                  TLanguage language);
