#pragma once
// The verdict on an answer as the "answer" member of the report's JSON: the order, whether it
// is optimal and by how much it falls short, each claimed figure beside the true one, and the
// first neighbours that break Johnson's rule. Times are decimal strings.

#include <string>
#include <vector>

#include "answer/AnswerCheck.h"

// `jobs` holds each job's JSON by index: its number for the data file, its name for a table.
std::string AnswerJson(const TAnswerCheck& check, const std::vector<std::string>& jobs, int decimals);
