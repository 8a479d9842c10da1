#pragma once
// The explanation of a job table's flow shop and the check of an order for it, laid out as
// text for a terminal and as HTML for the page, as the seed's explanation is.

#include <string>

#include "export/Language.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/Solving.h"
#include "jobtable/JobTable.h"
#include "model/ReadingNotes.h"

std::string TableExplanationText(const TJobTable& table, const TFlowShopSolution& solution, const TReadingNotes& notes,
                                 TLanguage language);
std::string TableExplanationHtml(const TJobTable& table, const TFlowShopSolution& solution, const TReadingNotes& notes,
                                 TLanguage language);

std::string TableOrderCheckText(const TJobTable& table, const TFlowShopSolution& solution, const TFlowSchedule& given,
                                TLanguage language);
std::string TableOrderCheckHtml(const TJobTable& table, const TFlowShopSolution& solution, const TFlowSchedule& given,
                                TLanguage language);
