#pragma once
// The explanation and the check of a given order as JSON objects, for the one line of JSON
// the report prints. Parts and machines are numbered from 1.

#include <string>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"

// {"steps":[…],"order":[…],"leftOut":[…],"idle":[…],"waiting":[…],"lowerBound":N,"best":{…}|null}
std::string ExplanationJson(const TExplanation& explanation);

// {"order":[…],"machines":[…],"makespan":N,"idle":[…],"waiting":[…],"best":true|false}
std::string OrderCheckJson(const TOrderCheck& check);
