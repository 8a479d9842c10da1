#pragma once
// What every explanation must keep, whatever the data: checked on the tables just built.

#include "analysis/Explanation.h"

void ExpectExplanationProperties(const TExplanation& explanation);
