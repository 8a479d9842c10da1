#pragma once
// The explanation and the check of an order of the seed's data as a document of sections
// in the language given. Parts go by their labels.

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Document.h"
#include "export/Language.h"
#include "model/ScheduleRun.h"

// The reading's notes and the parts left out, where there are any; then the parts, the
// simulation's steps, the order with its times, the idle time of each machine, the lower
// bound and the best of every order, and where parts are left out the same of all parts.
TDocument ExplanationDocument(const TScheduleRun& run, const TExplanation& explanation, TLanguage language);

// The given order's schedule and figures beside the program's, and whether it is optimal.
TDocument OrderCheckDocument(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                             TLanguage language);
