#include "report/AnswerReport.h"

#include "export/AnswerJson.h"
#include "report/ReportOutput.h"

std::optional<TAnswerReport> ReportAnswer(const TAnswer& answer, const TProcessingTimes& times, const TJobOrder& order,
                                          const TKnownBest& best, const TAnswerNames& names,
                                          const std::vector<std::string>& jobJson, TLanguage language) {
  TAnswerCheck check;
  const std::string error = CheckAnswer(times, names.Decimals, order, answer.Claims, best, check);
  if (!error.empty()) {
    Complain("--check: " + error);
    return std::nullopt;
  }
  return TAnswerReport{",\"answer\":" + AnswerJson(check, jobJson, names.Decimals), AnswerText(check, names, language),
                       check.Passes(), check.Schedule};
}
