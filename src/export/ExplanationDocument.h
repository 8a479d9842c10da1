#pragma once
// The explanation and the check of an order of the seed's data as a document of sections
// in the language given. Parts go by their labels.

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Document.h"
#include "export/Language.h"
#include "model/ScheduleRun.h"

// The reading's notes and the parts left out, where there are any; then Johnson's rule in
// words, its hand steps on the scheduled parts, each part's time in and out with the idle
// and waiting times, the lower bound and the best of every order (where parts are left out
// the same of all parts), and last how the program ran it: the parts' groups and the
// simulation's steps.
TDocument ExplanationDocument(const TScheduleRun& run, const TExplanation& explanation, TLanguage language);

// The given order's schedule and figures beside the program's, and whether it is optimal.
TDocument OrderCheckDocument(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                             TLanguage language);
