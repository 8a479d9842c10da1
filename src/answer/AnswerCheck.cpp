/*
 * CheckAnswer rebuilds the schedule of the answer's order and turns each claimed value into
 * integer units at the data's decimals, storing it beside the true figure. It settles optimality
 * from the known best. For two machines it also finds the first Johnson break and the makespan
 * with that pair swapped. Passes, FigureKey and ShortBy then read the filled TAnswerCheck.
 */
#include "answer/AnswerCheck.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "flowshop/Johnson.h"
#include "flowshop/JohnsonBreak.h"

namespace {

// The largest whole part a claimed value may have, so that its units stay within int64_t.
constexpr std::size_t MaxWholeDigits = 12;

// `value` (IsDecimal) as an integer over 10^decimals; false when its decimals beyond those are
// not zeros or it is too large.
bool UnitsOf(const std::string& value, int decimals, int64_t& units) {
  // find gives npos when there is no point, and min turns that into the full length. With 1
  // decimal, 4.50 drops its trailing 0 and becomes 45 units while 4.55 fails; with 2 decimals, 4
  // becomes 400.
  const std::size_t point = std::min(value.find('.'), value.size());
  if (point > MaxWholeDigits) return false;
  std::string fraction = point < value.size() ? value.substr(point + 1) : "";
  while (static_cast<int>(fraction.size()) > decimals) {
    if (fraction.back() != '0') return false;
    fraction.pop_back();
  }
  fraction.resize(decimals, '0');
  units = 0;
  for (const char digit : value.substr(0, point) + fraction) units = units * 10 + (digit - '0');
  return true;
}

// Each true value of the figure, as the claim lists them.
std::vector<int64_t> TrueValues(TFigureKind kind, const TFlowSchedule& schedule) {
  switch (kind) {
    case TFigureKind::Makespan:
      return {schedule.Makespan};
    case TFigureKind::Idle:
      return schedule.IdleTotal;
    case TFigureKind::Waiting:
      break;
  }
  // Each inner list of Waiting is summed into one value.
  std::vector<int64_t> waiting;
  for (const std::vector<int64_t>& waits : schedule.Waiting) {
    waiting.push_back(std::accumulate(waits.begin(), waits.end(), int64_t{0}));
  }
  return waiting;
}

std::optional<bool> IsOptimal(int64_t makespan, const TKnownBest& best) {
  if (makespan > best.Makespan) return false;  // another order is shorter
  // With a best of 40 that is not proved and a lower bound of 38: 41 gives false, 38 gives true,
  // and 39 or 40 stay unknown.
  if (makespan <= best.LowerBound || (makespan == best.Makespan && best.Proved)) return true;
  return std::nullopt;
}

}  // namespace

bool TAnswerCheck::Passes() const {
  // Optimal != false lets an unknown verdict pass; only a disproved order fails.
  return Optimal != false &&
         std::all_of(Figures.begin(), Figures.end(), [](const TJudgedFigure& figure) { return figure.Excess == 0; });
}

std::string FigureKey(const TJudgedFigure& figure) {
  const std::string name = FigureName(figure.Kind);
  return figure.Kind == TFigureKind::Makespan ? name : name + std::to_string(figure.Index + 1);
}

std::optional<int64_t> ShortBy(const TAnswerCheck& check) {
  if (!check.Optimal) return std::nullopt;
  return check.Schedule.Makespan - check.Best.Makespan;
}

std::string CheckAnswer(const TProcessingTimes& times, int decimals, const TJobOrder& order,
                        const std::vector<TClaim>& claims, const TKnownBest& best, TAnswerCheck& check) {
  // check is reset first and is left partly filled when an error returns.
  check = {};
  check.Schedule = ScheduleInOrder(times, order);
  check.Best = best;
  check.Optimal = IsOptimal(check.Schedule.Makespan, best);
  for (const TClaim& claim : claims) {
    const std::string name = FigureName(claim.Kind);
    const std::vector<int64_t> truth = TrueValues(claim.Kind, check.Schedule);
    // A claim must list one value per true value, empty ones included, so idle needs as many
    // values as there are machines.
    if (claim.Values.size() != truth.size()) {
      return name + " needs " + std::to_string(truth.size()) + " values, not " + std::to_string(claim.Values.size());
    }
    for (std::size_t index = 0; index < truth.size(); ++index) {
      if (claim.Values[index].empty()) continue;  // not claimed
      int64_t claimed = 0;
      if (!UnitsOf(claim.Values[index], decimals, claimed)) {
        return "the value " + claim.Values[index] + " of " + name + " has more decimals than the data's " +
               std::to_string(decimals) + " or is too large";
      }
      check.Figures.push_back(
          {claim.Kind, static_cast<int>(index), claim.Values[index], truth[index], claimed - truth[index]});
    }
  }
  if (MachineCountOf(times) == 2) {
    const std::optional<TJohnsonBreak> found = FirstJohnsonBreak(FirstTwoMachines(times), order);
    check.JohnsonConsistent = !found;
    if (found) {
      TJobOrder swapped = order;
      // The makespan of the order with that pair swapped is recorded beside the break.
      std::swap(swapped[found->Position], swapped[found->Position + 1]);
      check.Break =
          TAnswerBreak{found->Position, order[found->Position], order[found->Position + 1], MakespanOf(times, swapped)};
    }
  }
  return "";
}
