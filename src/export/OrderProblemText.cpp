#include "export/OrderProblemText.h"

#include <cstdio>

#include "export/Texts.h"

namespace {

std::string PartNumbers(const std::vector<int>& slots) {
  std::string list;
  for (const int slot : slots) list += (list.empty() ? "" : ",") + std::to_string(slot + 1);
  return list;
}

std::string Formatted(const char* format, int part, const std::string& detail = "") {
  char text[256];
  std::snprintf(text, sizeof text, format, part, detail.c_str());
  return text;
}

}  // namespace

std::string OrderProblemText(const TExplanation& explanation, const TOrderProblem& problem, TLanguage language) {
  std::string scheduled = Text(TTextId::NoPartScheduled, language);
  if (!explanation.order.empty()) {
    char list[256];
    std::snprintf(list, sizeof list, Text(TTextId::ScheduledParts, language), PartNumbers(explanation.order).c_str());
    scheduled = list;
  }
  switch (problem.fault) {
    case TOrderFault::NotScheduled:
      return Formatted(Text(TTextId::OrderPartNotScheduled, language), problem.part, scheduled);
    case TOrderFault::Repeated:
      return Formatted(Text(TTextId::OrderPartRepeated, language), problem.part);
    case TOrderFault::Missing:
      return Formatted(Text(TTextId::OrderPartMissing, language), problem.part, scheduled);
    case TOrderFault::None:
      break;
  }
  return "";
}
