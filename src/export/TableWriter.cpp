/*
 * Implements the table writer's longer helpers: times with the table's decimals, comma-joined job
 * lists, machine ranges and method names in the writer's language.
 */
#include "export/TableWriter.h"

#include "model/TimeText.h"

std::string TTableWriter::Time(int64_t time) const { return TimeText(time, table.Decimals); }

std::string TTableWriter::JobList(const TJobOrder& order) const {
  std::string list;
  for (const int job : order) list += (list.empty() ? "" : ", ") + Job(job);
  return list;
}

std::string TTableWriter::MachineSum(int first, int last) const {
  if (first == last) return Machine(first);
  // Neighbouring machines are joined by "+", and wider ranges show only their ends. First 0 and
  // last 1 gives M1+M2; first 0 and last 3 gives M1+…+M4.
  return Machine(first) + (last - first > 1 ? "+…+" : "+") + Machine(last);
}

// Best, and any enum value outside the listed cases, falls through to the best-method text.
const char* TTableWriter::MethodName(TFlowShopMethod method) const {
  switch (method) {
    case TFlowShopMethod::Johnson:
      return (*this)(TTextId::MethodJohnson);
    case TFlowShopMethod::JohnsonThree:
      return (*this)(TTextId::MethodJohnsonThree);
    case TFlowShopMethod::Palmer:
      return (*this)(TTextId::MethodPalmer);
    case TFlowShopMethod::Cds:
      return (*this)(TTextId::MethodCds);
    case TFlowShopMethod::Neh:
      return (*this)(TTextId::MethodNeh);
    case TFlowShopMethod::Ig:
      return (*this)(TTextId::MethodIg);
    case TFlowShopMethod::Bnb:
      return (*this)(TTextId::MethodBnb);
    case TFlowShopMethod::Best:
      break;
  }
  return (*this)(TTextId::MethodBest);
}
