#pragma once
// The search's and branch and bound's results as text: what the page's worker, which runs
// them, hands to the core on the page's own thread, which shows the solution without running
// them again. Whole numbers only, so that nothing is lost on the way.

#include <optional>
#include <string>

#include "flowshop/Solving.h"

std::string StagesText(const TSolvingStages& stages);

// None where the text is not one that StagesText writes.
std::optional<TSolvingStages> StagesOfText(const std::string& text);
