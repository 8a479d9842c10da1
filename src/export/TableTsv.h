#pragma once
// A schedule of a job table's jobs as a table of cells: a header row in the language given,
// then per job in the schedule's order its name, its start and finish on each machine, and its
// waiting before each machine after the first. Written as tab-separated text, which pastes
// into a spreadsheet, or as an HTML table, as the data file's schedule is.

#include <string>
#include <vector>

#include "export/Language.h"
#include "flowshop/PermutationSchedule.h"
#include "jobtable/JobTable.h"

std::vector<std::vector<std::string>> TableScheduleCells(const TJobTable& table, const TFlowSchedule& schedule,
                                                         TLanguage language);

std::string TableScheduleTsv(const TJobTable& table, const TFlowSchedule& schedule, TLanguage language);

std::string TableScheduleHtml(const TJobTable& table, const TFlowSchedule& schedule, TLanguage language);
