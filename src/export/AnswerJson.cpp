/*
 * Builds the answer object by joining strings in a fixed member order. Times become strings
 * through TimeText. Jobs are written from the caller's JSON, and an absent verdict part is written
 * as null.
 */
#include "export/AnswerJson.h"

#include "export/Json.h"
#include "model/TimeText.h"

std::string AnswerJson(const TAnswerCheck& check, const std::vector<std::string>& jobs, int decimals) {
  const auto time = [decimals](int64_t value) { return JsonString(TimeText(value, decimals)); };
  const std::optional<int64_t> shortBy = ShortBy(check);
  // The entries of `jobs` are already JSON, so they go in as they stand, with no second quoting.
  std::string json = "{\"order\":" + JsonArray(check.Schedule.Order, [&jobs](int job) { return jobs[job]; });
  json += ",\"optimal\":" + (check.Optimal ? JsonBoolean(*check.Optimal) : "null");
  json += ",\"shortBy\":" + (shortBy ? time(*shortBy) : "null");
  json += ",\"claims\":" + JsonArray(check.Figures, [&time](const TJudgedFigure& figure) {
            return "{\"figure\":" + JsonString(FigureKey(figure)) + ",\"claimed\":" + JsonString(figure.Claimed) +
                   ",\"true\":" + time(figure.True) + ",\"right\":" + JsonBoolean(figure.Excess == 0) + "}";
          });
  json += ",\"johnsonBreak\":";
  if (!check.Break) return json + "null}";
  return json + "{\"first\":" + jobs[check.Break->First] + ",\"second\":" + jobs[check.Break->Second] +
         ",\"swappedMakespan\":" + time(check.Break->SwappedMakespan) + "}}";
}
