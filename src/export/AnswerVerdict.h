#pragma once
// An answer judged against the run it answers, the same for the report's --check and --grade
// and for the page: what its order stands on (the times of the jobs it names, the best known
// of them, their names) and the verdict, as the report's JSON "answer" and as text.

#include <optional>
#include <string>
#include <vector>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "answer/AnswerCheck.h"
#include "answer/AnswerReading.h"
#include "export/AnswerText.h"
#include "export/Language.h"
#include "tablerun/JobOrderReading.h"
#include "tablerun/TableRun.h"

// An answer's order with what it is judged against.
struct TAnswerGround {
  TProcessingTimes Times;
  TJobOrder Order;  // of every job of Times
  TKnownBest Best;
  TAnswerNames Names;
  std::vector<std::string> JobJson;  // each job's JSON by index: its number, or its name for a table
};

// For the data file: an order of the scheduled parts is judged against the best of them, one
// of all parts with data, where some are left out, against the best of all. None when the
// part numbers (from 1) are neither; `problem` then says how they fail as an order of the
// scheduled parts.
std::optional<TAnswerGround> SeedAnswerGround(const TExplanation& explanation, int decimals,
                                              const std::vector<int>& numbers, TOrderProblem& problem);

// For a table, against the optimum where it is proved and else the best found. None when the
// order names no order of the table's jobs, as `reading` says.
std::optional<TAnswerGround> TableAnswerGround(const TTableRun& run, const std::string& order,
                                               TJobOrderReading& reading);

struct TAnswerVerdict {
  TAnswerCheck Check;
  std::string Json;  // the "answer" object
  std::string Text;  // in the language asked
};

// "" with the verdict when the claims can be judged on the ground, else why not (see
// CheckAnswer).
std::string JudgeAnswer(const TAnswerGround& ground, const std::vector<TClaim>& claims, TLanguage language,
                        TAnswerVerdict& verdict);
