#pragma once
// What the sections of a job table's explanation share: the table, whose names and decimals
// every cell uses, and the language of the texts.

#include <cstddef>
#include <cstdint>
#include <string>

#include "export/Language.h"
#include "export/Texts.h"
#include "flowshop/ProcessingTimes.h"
#include "flowshop/Solving.h"
#include "jobtable/JobTable.h"

class TTableWriter {
 public:
  TTableWriter(const TJobTable& table, TLanguage language) : table(table), language(language) {}

  const char* operator()(TTextId text) const { return Text(text, language); }
  std::string Time(int64_t time) const;
  std::string Span(int64_t start, int64_t finish) const { return Time(start) + "–" + Time(finish); }
  const std::string& Job(int job) const { return table.JobNames[job]; }
  const std::string& Machine(int machine) const { return table.MachineNames[machine]; }
  // The jobs' names, ", " between two.
  std::string JobList(const TJobOrder& order) const;
  // The sum of the machines first … last by their names: "M1", "M1+M2", "M1+…+M4".
  std::string MachineSum(int first, int last) const;
  // The method's name as a cell or within a sentence.
  const char* MethodName(TFlowShopMethod method) const;

  const TJobTable& table;
  const TLanguage language;
};

inline std::string CountText(long long count) { return std::to_string(count); }
// The place of a 0-based index as people count it, from 1.
inline std::string PlaceText(std::size_t index) { return std::to_string(index + 1); }
