#pragma once
// The verdict on an answer for people, a sentence a line: each figure claimed beside the true
// one, whether the order is optimal, and where it breaks Johnson's rule.

#include <string>
#include <vector>

#include "answer/AnswerCheck.h"
#include "export/Language.h"

// The names the verdict gives jobs and machines, and the decimals its times are written with.
struct TAnswerNames {
  std::vector<std::string> Jobs;  // by job index
  std::vector<std::string> Machines;
  int Decimals = 0;
};

std::string AnswerText(const TAnswerCheck& check, const TAnswerNames& names, TLanguage language);
