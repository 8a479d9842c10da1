#pragma once
// Exercises made up from a seed: random times in a range, or times built to have exactly one
// optimal order, or at least two. The same request gives the same times on every system.

#include "exercise/ExerciseRequest.h"
#include "flowshop/ProcessingTimes.h"

// Needs a request without fault (see ExerciseRequestFault).
TProcessingTimes GenerateExercise(const TExerciseRequest& request);
