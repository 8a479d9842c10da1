#pragma once
// The explanation of the schedule as text for people, with tables as a course's model
// answer draws them: the parts, the simulation's steps, the order with its times, the idle
// time of each machine, the lower bound and the best of every order, opened by the reading's
// notes and the parts left out where there are any. Parts go by their labels.

#include <string>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Document.h"
#include "export/Language.h"

// The sections one after another, an empty line between two, each table in columns; every
// line ends in a line feed.
std::string DocumentText(const TDocument& document);

std::string ExplanationText(const TScheduleRun& run, const TExplanation& explanation, TLanguage language);

// The given order's schedule and figures beside the program's.
std::string OrderCheckText(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                           TLanguage language);
