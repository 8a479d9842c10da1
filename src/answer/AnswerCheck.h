#pragma once
// An answer judged: its order's schedule, each figure it claims beside the true one, whether
// the order is optimal, and for two machines the first neighbours that break Johnson's rule.
// Times are integers over 10^decimals of the data's unit.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "answer/AnswerReading.h"
#include "flowshop/PermutationSchedule.h"
#include "flowshop/ProcessingTimes.h"

// The best makespan of any order that is known: proved optimal, or only the best found.
struct TKnownBest {
  int64_t Makespan;
  bool Proved;
  int64_t LowerBound;  // an order that reaches it is optimal
};

struct TJudgedFigure {
  TFigureKind Kind;
  int Index;            // of the machine for an idle time, of the position in the order for a waiting
  std::string Claimed;  // as written
  int64_t True;
  int64_t Excess;  // the claimed value minus the true one
};

// The first neighbours of the order that break Johnson's rule: First before Second.
struct TAnswerBreak {
  int Position;  // of First in the order, 0-based
  int First;
  int Second;
  int64_t SwappedMakespan;  // of the order with the two swapped, never more than the order's
};

struct TAnswerCheck {
  TFlowSchedule Schedule;  // of the answer's order
  TKnownBest Best;
  std::optional<bool> Optimal;  // none when neither proved nor disproved
  std::vector<TJudgedFigure> Figures;
  std::optional<TAnswerBreak> Break;  // only for two machines
  bool JohnsonConsistent = false;     // two machines, no neighbours break the rule

  // Not shown wrong: no claimed figure is wrong and the order is not shown short of the best.
  bool Passes() const;
};

// The figure's name in JSON: makespan, idle1, idle2, …, waiting1, … (numbered from 1).
std::string FigureKey(const TJudgedFigure& figure);

// The makespan minus the best; none when whether the order is optimal is not known.
std::optional<int64_t> ShortBy(const TAnswerCheck& check);

// Judges `claims` on `order` (every job once), each value that is claimed (not empty); "" when
// judged, else why the claims cannot be: a figure with another number of values than it has,
// or a value with more decimals than `decimals` that are not zeros or more than twelve whole
// digits.
std::string CheckAnswer(const TProcessingTimes& times, int decimals, const TJobOrder& order,
                        const std::vector<TClaim>& claims, const TKnownBest& best, TAnswerCheck& check);
