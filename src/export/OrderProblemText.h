#pragma once
// What makes a list of part numbers no order of the scheduled parts, in one line without a
// line end, such as "part 1 is given twice" or "деталь 1 указана дважды".

#include <string>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Language.h"

// `problem` is one that FindOrderProblem found, not None.
std::string OrderProblemText(const TExplanation& explanation, const TOrderProblem& problem, TLanguage language);
