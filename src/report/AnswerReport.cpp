/*
 * Judges the answer's claims on the ground with JudgeAnswer, and turns a failure into a --check
 * complaint with no verdict.
 */
#include "report/AnswerReport.h"

#include <string>

#include "report/ReportOutput.h"

std::optional<TAnswerVerdict> ReportAnswer(const TAnswer& answer, const TAnswerGround& ground, TLanguage language) {
  TAnswerVerdict verdict;
  const std::string why = JudgeAnswer(ground, answer.Claims, language, verdict);
  if (!why.empty()) {
    Complain("--check: " + why);
    return std::nullopt;
  }
  return verdict;
}
