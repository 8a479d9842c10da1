#pragma once
// The words of the readable chart in the reader's language, given by the caller, which holds
// the program's texts.

#include <functional>
#include <string>

struct TChartWording {
  std::function<std::string(int machine)> MachineLabel;               // a row's, machine 1 the first
  std::function<std::string(const std::string& order)> OrderCaption;  // the parts joined by "–"
  std::function<std::string(const std::string& time)> MakespanCaption;
  // Follows the order in the caption while a shorter order is being sought; empty otherwise.
  std::string Searching;
  std::function<std::string(int count)> MoreParts;                  // the legend's end past its room
  std::function<std::string(const std::string& part)> LeftOutPart;  // a legend entry
  // What a reader hovering over an operation's bar is told; when empty, bars have no titles.
  std::function<std::string(const std::string& part, int machine, const std::string& start, const std::string& finish)>
      OperationTitle;
};
