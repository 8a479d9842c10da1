#pragma once
// The verdict on the answer of --check and --claim, as text and as the JSON's "answer", for
// the data file's run and a job table's alike.

#include <optional>
#include <string>
#include <vector>

#include "answer/AnswerCheck.h"
#include "answer/AnswerReading.h"
#include "export/AnswerText.h"
#include "export/Language.h"

struct TAnswerReport {
  std::string Json;  // ",\"answer\":{…}", to add to the run's JSON
  std::string Text;
  bool Passes;             // the order is not shown short of the best and no claimed figure is wrong
  TFlowSchedule Schedule;  // of the answer's order, which the chart draws
};

// Judges the answer's claims on `order`, an order of every job of `times`; none, with the
// complaint told, when they cannot be judged. `jobJson` holds each job's JSON by index.
std::optional<TAnswerReport> ReportAnswer(const TAnswer& answer, const TProcessingTimes& times, const TJobOrder& order,
                                          const TKnownBest& best, const TAnswerNames& names,
                                          const std::vector<std::string>& jobJson, TLanguage language);
