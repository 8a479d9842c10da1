#pragma once
// The verdict on the answer of --check and --claim, for the data file's run and a job table's
// alike.

#include <optional>

#include "answer/AnswerReading.h"
#include "export/AnswerVerdict.h"
#include "export/Language.h"

// None, with the complaint told, when the answer's claims cannot be judged on the ground.
std::optional<TAnswerVerdict> ReportAnswer(const TAnswer& answer, const TAnswerGround& ground, TLanguage language);
