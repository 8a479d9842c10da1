/*
 * Collects rows of cells; Text then finds each column's width as the larger of its widest cell and
 * any least width from AlignRight, pads each cell on its aligned side, joins cells with gap_
 * spaces and trims each line's end.
 */
#include "export/TextTable.h"

#include <algorithm>
#include <utility>

namespace {

// Characters, not bytes: continuation bytes of UTF-8 are not counted.
std::size_t CharacterCount(const std::string& text) {
  // Counts each byte whose top two bits are not 10, so the two bytes of "é" count once.
  return std::count_if(text.begin(), text.end(),
                       [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

}  // namespace

void TTextTable::AlignRight(std::size_t column, std::size_t width) {
  rightAligned_.resize(std::max(rightAligned_.size(), column + 1));
  // 0 marks left alignment, so width 0 becomes 1.
  rightAligned_[column] = std::max<std::size_t>(width, 1);
}

void TTextTable::AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

std::string TTextTable::Text() const {
  std::vector<std::size_t> widths = rightAligned_;
  for (const auto& row : rows_) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t column = 0; column < row.size(); ++column) {
      widths[column] = std::max(widths[column], CharacterCount(row[column]));
    }
  }
  const auto isRightAligned = [this](std::size_t column) {
    return column < rightAligned_.size() && rightAligned_[column] > 0;
  };
  std::string text;
  for (const auto& row : rows_) {
    std::string line = "  ";
    for (std::size_t column = 0; column < row.size(); ++column) {
      const std::string padding(widths[column] - CharacterCount(row[column]), ' ');
      if (column > 0) line += std::string(gap_, ' ');
      line += isRightAligned(column) ? padding + row[column] : row[column] + padding;
    }
    // On an all-space line npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}
