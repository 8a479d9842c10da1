#pragma once
// A job table's run as JSON, for tools: the table, the method, the chart's order and its
// schedule, with the explanation of every method and the check of an order. Names are
// strings and times decimal strings with the table's decimals, exactly as printed. Each is
// one object on one line, without a line end.

#include <string>

#include "export/Language.h"
#include "flowshop/PermutationSchedule.h"
#include "tablerun/TableRun.h"

// {"ok":true,"format":"table","decimals":D,"machineNames":[…],"jobs":[{"name":…,"times":[…]},…],
// "method":…,"order":[…],"makespan":…,"schedule":[{"job":…,"start":[…],"finish":[…]},…]}, then
// the notes as the data file's JSON has them, then `moreMembers`.
std::string TableRunJson(const TTableRun& run, TLanguage language, const std::string& moreMembers = "");

// {"lowerBound":…,"threeMachine":{"holds":…,"condition":…}|null,"methods":[{"method":…,"order":[…],
// "makespan":…},…],"optimum":{"makespan":…,"proved":…,"lowerBound":…,"gapPercent":…,"count":N|null,
// "first":[[…],…]|null},"idle":[…],"waiting":[…]}: idle and waiting of the chart's order. The
// optimum's lower bound is the makespan where proved, else branch and bound's where it ran,
// else the machine bound; its gap the makespan's above it in per cent, as the explanation
// writes it ("2.5"), and "0.0" where the optimum is proved or reaches the bound.
std::string TableExplanationJson(const TTableRun& run);

// {"order":[…],"makespan":…,"schedule":[…],"idle":[…],"waiting":[…],"best":true|false|null}: the
// schedule of an order given; "best" null where the optimum is not proved and the order is not
// known to fall short of it.
std::string TableOrderCheckJson(const TTableRun& run, const TFlowSchedule& given);
