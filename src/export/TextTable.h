#pragma once
// A table of text cells laid out in columns for a fixed-width terminal: each column as wide
// as its widest cell, counted in characters (UTF-8), its cells at its left edge unless told
// otherwise, the columns a gap of spaces apart.

#include <cstddef>
#include <string>
#include <vector>

class TTextTable {
 public:
  explicit TTextTable(std::size_t gap = 2) : gap_(gap) {}

  // The column's cells stand at its right edge, as numbers do, in at least `width` characters.
  void AlignRight(std::size_t column, std::size_t width);
  void AddRow(std::vector<std::string> cells);
  // The rows, each indented by two spaces and ended by a line feed, without trailing spaces.
  std::string Text() const;

 private:
  std::size_t gap_;
  std::vector<std::size_t> rightAligned_;  // by column: the least width, or 0 for a left-aligned one
  std::vector<std::vector<std::string>> rows_;
};
