#pragma once
// An exercise written as a file lumivor reads: the data file of the program's own format for
// up to nine numbered parts on two machines, else a job table of tab-separated cells.

#include <string>

#include "exercise/ExerciseRequest.h"
#include "flowshop/ProcessingTimes.h"

// Whether the request's exercise is written as a data file rather than as a job table.
bool IsDataFileExercise(const TExerciseRequest& request);

// The file's text, opened by a comment with the command that makes it again.
std::string ExerciseFileText(const TExerciseRequest& request, const TProcessingTimes& times);
