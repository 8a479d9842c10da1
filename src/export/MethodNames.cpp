/*
 * Maps each flow shop method to its name and back. The names live only in MethodName's switch.
 * MethodNamed finds a method by comparing the given name with MethodName for each entry of
 * Methods, so a method must appear in both to be found by name.
 */
#include "export/MethodNames.h"

#include <cstring>

namespace {

// The list MethodNamed searches, in the same order as MethodNames lists the names.
constexpr TFlowShopMethod Methods[] = {TFlowShopMethod::Johnson, TFlowShopMethod::JohnsonThree, TFlowShopMethod::Palmer,
                                       TFlowShopMethod::Cds,     TFlowShopMethod::Neh,          TFlowShopMethod::Best,
                                       TFlowShopMethod::Ig,      TFlowShopMethod::Bnb};

}  // namespace

const char* const MethodNames = "johnson, johnson3, palmer, cds, neh, best, ig or bnb";

const char* MethodName(TFlowShopMethod method) {
  switch (method) {
    case TFlowShopMethod::Johnson:
      return "johnson";
    case TFlowShopMethod::JohnsonThree:
      return "johnson3";
    case TFlowShopMethod::Palmer:
      return "palmer";
    case TFlowShopMethod::Cds:
      return "cds";
    case TFlowShopMethod::Neh:
      return "neh";
    case TFlowShopMethod::Ig:
      return "ig";
    case TFlowShopMethod::Bnb:
      return "bnb";
    // Best shares the return after the switch with any value the switch does not list.
    case TFlowShopMethod::Best:
      break;
  }
  return "best";
}

std::optional<TFlowShopMethod> MethodNamed(const char* name) {
  for (const TFlowShopMethod method : Methods) {
    // Matching is exact and case-sensitive, and the first match wins.
    if (std::strcmp(name, MethodName(method)) == 0) return method;
  }
  return std::nullopt;
}
