#include "jobtable/TableCells.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxShownCharacters = 40;

bool IsWhiteSpace(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }

bool IsBlankOrComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return true;
  return line[first] == '#' || line.find_first_not_of(" \t;,") == std::string_view::npos;
}

// A tab if the line holds one, else a semicolon, else a comma; what stands between quotes
// separates nothing.
char SeparatorOf(std::string_view line) {
  bool quoted = false;
  bool semicolon = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\t') return '\t';
    semicolon = semicolon || c == ';';
  }
  return semicolon ? ';' : ',';
}

std::string_view Trimmed(std::string_view text, char separator) {
  while (!text.empty() && IsWhiteSpace(text.front(), separator)) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back(), separator)) text.remove_suffix(1);
  return text;
}

// Cuts one line into its cells; false when a quote is left open, with the error set.
class TLineCutter {
 public:
  TLineCutter(std::string_view line, int lineNumber, char separator)
      : line_(line), lineNumber_(lineNumber), separator_(separator) {}

  bool Cut(TTableRow& row, std::optional<TTableError>& error) {
    row.Line = lineNumber_;
    while (true) {
      std::string cell;
      if (!CutCell(cell, row.CellCount + 1, error)) return false;
      if (row.CellCount++ < MaxKeptCells) row.Cells.push_back(std::move(cell));
      if (position_ >= line_.size()) return true;
      ++position_;  // past the separator
    }
  }

 private:
  // The cell at the position, its quotes taken off; the position moves to its separator.
  bool CutCell(std::string& cell, int column, std::optional<TTableError>& error) {
    while (position_ < line_.size() && IsWhiteSpace(line_[position_], separator_)) ++position_;
    if (position_ < line_.size() && line_[position_] == '"') {
      const std::size_t quote = position_;
      if (!CutQuoted(cell)) {
        error = TTableError{lineNumber_, column, TTableFault::UnclosedQuote, {ShownCell(line_.substr(quote))}};
        return false;
      }
    }
    // What follows a closing quote up to the separator belongs to the cell too, as
    // spreadsheets read it.
    const std::size_t end = std::min(line_.find(separator_, position_), line_.size());
    cell.append(line_.substr(position_, end - position_));
    position_ = end;
    cell = std::string(Trimmed(cell, separator_));
    return true;
  }

  // Reads from an opening quote past its closing one; false when the line ends first.
  bool CutQuoted(std::string& cell) {
    ++position_;
    while (true) {
      const std::size_t quote = line_.find('"', position_);
      if (quote == std::string_view::npos) return false;
      cell.append(line_.substr(position_, quote - position_));
      position_ = quote + 1;
      if (position_ >= line_.size() || line_[position_] != '"') return true;
      cell += '"';
      ++position_;
    }
  }

  std::string_view line_;
  int lineNumber_;
  char separator_;
  std::size_t position_ = 0;
};

}  // namespace

TTableCells CutTableCells(std::string_view text) {
  TTableCells cells;
  TTableRowWalk rows(text);
  TTableRow row;
  while (rows.Next(row, cells.Error) && !cells.Error) {
    if (cells.RowCount++ < MaxKeptRows) cells.Rows.push_back(std::move(row));
  }
  cells.Separator = rows.Separator();
  return cells;
}

bool TTableRowWalk::Next(TTableRow& row, std::optional<TTableError>& error) {
  std::string_view line;
  do {
    if (!lines_.Next(line)) return false;
  } while (IsBlankOrComment(line));
  if (!separatorChosen_) {
    separator_ = SeparatorOf(line);
    separatorChosen_ = true;
  }
  row = {};
  error.reset();
  TLineCutter(line, lines_.LineNumber(), separator_).Cut(row, error);
  return true;
}

std::string ShownCell(std::string_view cell) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(cell[i]);
    const bool startsCharacter = byte < 0x80 || byte >= 0xC0;
    if (startsCharacter && characters++ == MaxShownCharacters) return std::string(cell.substr(0, i)) + "…";
  }
  return std::string(cell);
}
