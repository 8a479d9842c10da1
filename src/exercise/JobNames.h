#pragma once
// The names an exercise gives its jobs: 1, 2, …; A, B, …, Z, AA, AB, …; or I, II, III, ….

#include <string>

#include "exercise/ExerciseRequest.h"

// The name of the job of that 0-based index.
std::string JobName(int index, TJobNaming naming);
