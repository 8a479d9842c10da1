/*
 * Writes the verdict on an answer as lines of text. TAnswerWriter turns parts of the check into
 * sentences in the chosen language. AnswerText joins them in order: a heading with the order and
 * its makespan, each claim indented by two spaces, the optimality line, and last any Johnson-rule
 * lines.
 */
#include "export/AnswerText.h"

#include "export/Texts.h"
#include "model/TimeText.h"

namespace {

// Keeps references to the check and the names, so it must not outlive them; it lives only inside
// one AnswerText call.
class TAnswerWriter {
 public:
  TAnswerWriter(const TAnswerCheck& check, const TAnswerNames& names, TLanguage language)
      : check_(check), names_(names), language_(language) {}

  std::string Time(int64_t time) const { return TimeText(time, names_.Decimals); }

  std::string Order() const {
    std::string order;
    // Joins the job names with hyphens: the order 2, 0, 1 with names A, B, C gives "C-A-B".
    for (const int job : check_.Schedule.Order) order += (order.empty() ? "" : "-") + names_.Jobs[job];
    return order;
  }

  // For idle time the index names a machine; for waiting it is a position in the schedule, mapped
  // through the order to its job.
  std::string Figure(const TJudgedFigure& figure) const {
    switch (figure.Kind) {
      case TFigureKind::Makespan:
        return Text(TTextId::FigureMakespan, language_);
      case TFigureKind::Idle:
        return TextWith<TTextId::FigureIdle>(language_, names_.Machines[figure.Index]);
      case TFigureKind::Waiting:
        break;
    }
    return TextWith<TTextId::FigureWaiting>(language_, names_.Jobs[check_.Schedule.Order[figure.Index]]);
  }

  std::string Claim(const TJudgedFigure& figure) const {
    const std::string name = Figure(figure);
    // The sign of the excess gives the direction: a claim of 12 where the truth is 10 has excess
    // 2, "too high by 2". The difference is always written as a positive number.
    if (figure.Excess == 0) return TextWith<TTextId::ClaimRight>(language_, name, figure.Claimed);
    const std::string truth = Time(figure.True);
    if (figure.Excess > 0)
      return TextWith<TTextId::ClaimTooHigh>(language_, name, figure.Claimed, truth, Time(figure.Excess));
    return TextWith<TTextId::ClaimTooLow>(language_, name, figure.Claimed, truth, Time(-figure.Excess));
  }

  std::string Optimality() const {
    const std::string makespan = Time(check_.Schedule.Makespan);
    const std::string best = Time(check_.Best.Makespan);
    // With optimality unknown the sentence gives the best makespan found and the lower bound
    // instead of a verdict.
    if (!check_.Optimal) {
      return TextWith<TTextId::AnswerOptimalityUnknown>(language_, makespan, best, Time(check_.Best.LowerBound));
    }
    if (*check_.Optimal) return TextWith<TTextId::AnswerOptimal>(language_, makespan);
    return TextWith<TTextId::AnswerShort>(language_, makespan, best, Time(*ShortBy(check_)));
  }

  // Where the order breaks Johnson's rule, and what swapping the two gives.
  std::string Rule() const {
    // With no break, the consistency sentence appears only when the check found the order
    // consistent; otherwise there is no line.
    if (!check_.Break) return check_.JohnsonConsistent ? Line(Text(TTextId::AnswerJohnsonConsistent, language_)) : "";
    const TAnswerBreak& pair = *check_.Break;
    const TFlowSchedule& schedule = check_.Schedule;
    // Recovers a job's time on a machine as its finish minus its start at that position in the
    // schedule.
    const auto time = [&](int position, int machine) {
      return Time(schedule.Finish[position][machine] - schedule.Start[position][machine]);
    };
    const int i = pair.Position;
    const int j = pair.Position + 1;
    // Passes the first job's time on machine 1 and the second's on machine 2, then the second's on
    // machine 1 and the first's on machine 2: the four times the rule compares for the pair.
    std::string text = Line(TextWith<TTextId::AnswerJohnsonBreak>(
        language_, names_.Jobs[pair.First], names_.Jobs[pair.Second], time(i, 0), time(j, 1), time(j, 0), time(i, 1)));
    const std::string swapped = Time(pair.SwappedMakespan);
    text +=
        Line(pair.SwappedMakespan < schedule.Makespan ? TextWith<TTextId::AnswerSwapGains>(language_, swapped)
                                                      : TextWith<TTextId::AnswerSwapGainsNothing>(language_, swapped));
    // Comparing the optional with true is false both when optimality is unknown and when the order
    // is not optimal, so this line appears only for a proved-optimal order that still breaks the
    // rule.
    if (check_.Optimal == true) text += Line(Text(TTextId::AnswerBreaksRuleOptimal, language_));
    return text;
  }

  // Static, so AnswerText can end lines without going through a writer.
  static std::string Line(const std::string& text) { return text + "\n"; }

 private:
  const TAnswerCheck& check_;
  const TAnswerNames& names_;
  TLanguage language_;
};

}  // namespace

std::string AnswerText(const TAnswerCheck& check, const TAnswerNames& names, TLanguage language) {
  const TAnswerWriter write(check, names, language);
  std::string text = TAnswerWriter::Line(
      TextWith<TTextId::AnswerHeading>(language, write.Order(), write.Time(check.Schedule.Makespan)));
  for (const TJudgedFigure& figure : check.Figures) text += TAnswerWriter::Line("  " + write.Claim(figure));
  return text + TAnswerWriter::Line(write.Optimality()) + write.Rule();
}
