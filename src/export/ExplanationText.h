#pragma once
// The explanation of the schedule as text for people, with tables as a course's model
// answer draws them: the parts, the simulation's steps, the order with its times, the idle
// time of each machine, the lower bound and the best of every order. Parts are numbered from 1.

#include <string>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Language.h"

std::string ExplanationText(const TExplanation& explanation, TLanguage language);

// The given order's schedule and figures beside the program's.
std::string OrderCheckText(const TExplanation& explanation, const TOrderCheck& check, TLanguage language);
