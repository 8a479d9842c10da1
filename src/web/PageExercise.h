#pragma once
// The page's "New exercise": what lumivor-report --generate prints for the same choices, or
// why it cannot be made.

#include <string>

#include "exercise/ExerciseRequest.h"
#include "export/Language.h"

// {"text":"…","dataFile":true|false}: the exercise's file as lumivor-report --generate prints
// it, and whether it is the data file rather than a job table; or {"fault":"…"}: a size or a
// range beyond the limits in the language, else the request's own fault, which is English as
// the command line's, in a sentence of the language.
std::string ExerciseJson(const TExerciseRequest& request, TLanguage language);
