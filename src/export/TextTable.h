#pragma once
// A table of text cells laid out in columns for a fixed-width terminal: each column as wide
// as its widest cell, counted in characters (UTF-8), two spaces between columns.

#include <string>
#include <vector>

class TTextTable {
 public:
  void AddRow(std::vector<std::string> cells);
  // The rows, each indented by two spaces and ended by a line feed, without trailing spaces.
  std::string Text() const;

 private:
  std::vector<std::vector<std::string>> rows_;
};
