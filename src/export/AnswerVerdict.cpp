/*
 * Prepares an answer for judging and then judges it. SeedAnswerGround or TableAnswerGround gather
 * the times, the order (0-based), the best known result and the names, and return none when the
 * order cannot be read. JudgeAnswer passes that ground to CheckAnswer and renders the check as
 * JSON and text.
 */
#include "export/AnswerVerdict.h"

#include <algorithm>

#include "export/AnswerJson.h"
#include "export/Json.h"

namespace {

// Whether the part numbers are an order of all `parts`, each once.
bool IsOrderOf(std::vector<int> numbers, std::vector<int> parts) {
  // Both are copies, sorted after the numbers are made 0-based, so a repeated or missing part
  // makes them unequal.
  for (int& number : numbers) --number;
  std::sort(numbers.begin(), numbers.end());
  std::sort(parts.begin(), parts.end());
  return numbers == parts;
}

}  // namespace

std::optional<TAnswerGround> SeedAnswerGround(const TExplanation& explanation, int decimals,
                                              const std::vector<int>& numbers, TOrderProblem& problem) {
  // `problem` is set on every call, even when the order is accepted.
  problem = FindOrderProblem(explanation, numbers);
  TAnswerGround ground;
  if (problem.fault == TOrderFault::None) {
    ground.Best = {explanation.best->length, true, explanation.lowerBound};
  } else if (explanation.allParts && IsOrderOf(numbers, explanation.parts)) {
    ground.Best = {explanation.allParts->best.length, true, explanation.allParts->lowerBound};
  } else {
    return std::nullopt;
  }
  // Machines are named "1" and "2", and only the first two times of each part are taken.
  ground.Names = {{}, {"1", "2"}, decimals};
  for (std::size_t part = 0; part < explanation.times.size(); ++part) {
    ground.Times.push_back({explanation.times[part][0], explanation.times[part][1]});
    ground.Names.Jobs.push_back(std::to_string(part + 1));
  }
  // Part numbers are valid JSON as they stand, so the job JSON is the names unchanged.
  ground.JobJson = ground.Names.Jobs;
  // Part numbers count from 1; the order uses 0-based indices.
  for (const int number : numbers) ground.Order.push_back(number - 1);
  return ground;
}

std::optional<TAnswerGround> TableAnswerGround(const TTableRun& run, const std::string& order,
                                               TJobOrderReading& reading) {
  const TJobTable& table = run.Table;
  // `reading` is filled even when it fails, so the caller can say why.
  reading = ReadJobOrder(order, table.JobNames);
  if (reading.Fault != TJobOrderFault::None) return std::nullopt;
  const TFlowShopSolution& solution = run.Solution;
  // The best counts as known only when the optimum is proved; otherwise it is the best found.
  TAnswerGround ground{table.Times,
                       reading.Order,
                       {solution.Optimum.Makespan, OptimumIsKnown(solution), solution.Optimum.LowerBound},
                       {table.JobNames, table.MachineNames, table.Decimals},
                       {}};
  // Table names are quoted as JSON strings, unlike the data file's bare numbers.
  for (const std::string& name : table.JobNames) ground.JobJson.push_back(JsonString(name));
  return ground;
}

std::string JudgeAnswer(const TAnswerGround& ground, const std::vector<TClaim>& claims, TLanguage language,
                        TAnswerVerdict& verdict) {
  // CheckAnswer fills `verdict.Check`; the JSON and text are written only when it succeeds, so on
  // failure they keep their earlier values.
  const std::string why =
      CheckAnswer(ground.Times, ground.Names.Decimals, ground.Order, claims, ground.Best, verdict.Check);
  if (!why.empty()) return why;
  verdict.Json = AnswerJson(verdict.Check, ground.JobJson, ground.Names.Decimals);
  verdict.Text = AnswerText(verdict.Check, ground.Names, language);
  return "";
}
