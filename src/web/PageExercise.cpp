/*
 * Turns the page's exercise request into JSON. Sizes are checked first, then the time range, each
 * failure becoming a {"fault":…} in the page's language. Only then is the request's own fault
 * asked for, and only a request with none is generated and written as the exercise file's text,
 * flagged as the data file or a job table.
 */
#include "PageExercise.h"

#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseGeneration.h"
#include "export/Json.h"
#include "export/Texts.h"

namespace {

std::string FaultJson(const std::string& fault) { return "{\"fault\":" + JsonString(fault) + "}"; }

}  // namespace

std::string ExerciseJson(const TExerciseRequest& request, TLanguage language) {
  // The command line refuses these as it parses them; ExerciseRequestFault takes them as given.
  if (request.Jobs < MinExerciseJobs || request.Jobs > MaxExerciseJobs || request.Machines < MinExerciseMachines ||
      request.Machines > MaxExerciseMachines) {
    return FaultJson(TextWith<TTextId::PageExerciseSizeFault>(
        language, std::to_string(MinExerciseJobs), std::to_string(MaxExerciseJobs), std::to_string(MinExerciseMachines),
        std::to_string(MaxExerciseMachines)));
  }
  // Shortest below 1, Longest above MaxExerciseTime, or Shortest above Longest (say 5 to 3) is one
  // fault with one message.
  if (request.Shortest < 1 || request.Longest > MaxExerciseTime || request.Shortest > request.Longest)
    return FaultJson(TextWith<TTextId::PageExerciseRangeFault>(language, std::to_string(MaxExerciseTime)));
  const std::string fault = ExerciseRequestFault(request);
  if (!fault.empty()) return FaultJson(TextWith<TTextId::PageExerciseFault>(language, fault));
  return "{\"text\":" + JsonString(ExerciseFileText(request, GenerateExercise(request))) +
         ",\"dataFile\":" + (IsDataFileExercise(request) ? "true" : "false") + "}";
}
