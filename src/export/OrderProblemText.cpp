/*
 * Turns one order problem into a sentence in the given language: the scheduled parts, numbered
 * from 1, or the text for none scheduled, are built first, then the fault picks the sentence, with
 * that list added for a part not scheduled or missing.
 */
#include "export/OrderProblemText.h"

#include "export/Texts.h"

namespace {

std::string PartNumbers(const std::vector<int>& parts) {
  std::string list;
  // Indices from 0 are shown from 1 and joined by commas without spaces, so {0, 2} gives "1,3".
  for (const int part : parts) list += (list.empty() ? "" : ",") + std::to_string(part + 1);
  return list;
}

}  // namespace

std::string OrderProblemText(const TExplanation& explanation, const TOrderProblem& problem, TLanguage language) {
  const std::string scheduled = explanation.order.empty()
                                    ? std::string(Text(TTextId::NoPartScheduled, language))
                                    : TextWith<TTextId::ScheduledParts>(language, PartNumbers(explanation.order));
  const std::string part = std::to_string(problem.part);
  switch (problem.fault) {
    case TOrderFault::NotScheduled:
      return TextWith<TTextId::OrderPartNotScheduled>(language, part, scheduled);
    case TOrderFault::Repeated:
      return TextWith<TTextId::OrderPartRepeated>(language, part);
    case TOrderFault::Missing:
      return TextWith<TTextId::OrderPartMissing>(language, part, scheduled);
    // None leaves the switch and gives an empty string.
    case TOrderFault::None:
      break;
  }
  return "";
}
