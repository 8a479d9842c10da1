/*
 * Builds the chart's wording from the language's texts; each entry is a lambda capturing the
 * language, and the machine labels also keep their own copy of the names, so the entries stay
 * usable after this returns.
 */
#include "export/ChartWordingTexts.h"

#include "export/Texts.h"

TChartWording ChartWordingIn(TLanguage language, const std::vector<std::string>& machineNames, bool searching) {
  TChartWording wording;
  wording.MachineLabel = [language, machineNames](int machine) {
    // Machines count from 1: with names {"Saw"}, machine 1 is "Saw" and machine 2 gets the
    // numbered machine text for "2".
    if (machine <= static_cast<int>(machineNames.size())) return machineNames[machine - 1];
    return TextWith<TTextId::ChartMachine>(language, std::to_string(machine));
  };
  wording.OrderCaption = [language](const std::string& order) {
    return TextWith<TTextId::ChartOrder>(language, order);
  };
  wording.MakespanCaption = [language](const std::string& time) { return TextWith<TTextId::Makespan>(language, time); };
  // When not searching, Searching keeps the value TChartWording gives it.
  if (searching) wording.Searching = Text(TTextId::ChartSearching, language);
  wording.MoreParts = [language](int count) {
    return TextWith<TTextId::ChartMoreParts>(language, std::to_string(count));
  };
  wording.LeftOutPart = [language](const std::string& part) {
    return TextWith<TTextId::ChartLeftOutPart>(language, part);
  };
  wording.OperationTitle = [language](const std::string& part, int machine, const std::string& start,
                                      const std::string& finish) {
    return TextWith<TTextId::ChartOperationTitle>(language, part, std::to_string(machine), start, finish);
  };
  return wording;
}
