#pragma once
// The rows of a table's text cut into cells. The first line with data chooses the separator:
// a tab if it holds one, else a semicolon, else a comma. Each cell is trimmed of spaces (and
// of tabs where they separate nothing) and may be quoted as spreadsheets write CSV, "" inside
// standing for one quote; a quoted cell may hold the separator but ends on its own line.
// Lines of nothing but white space and separators, and lines that begin with #, hold no data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobtable/JobTableReading.h"
#include "jobtable/TableLines.h"
#include "model/ScheduleRun.h"

// No table is read of more rows or wider rows than a header, every job and one more: so
// many tell what there is too much of, and a huge text takes no more memory than that.
constexpr int MaxKeptRows = MaxRunJobs + 2;
constexpr int MaxKeptCells = MaxRunJobs + 2;

struct TTableRow {
  int Line = 0;
  int CellCount = 0;               // every cell of the line
  std::vector<std::string> Cells;  // the first MaxKeptCells of them, as read
};

struct TTableCells {
  char Separator = ',';
  std::vector<TTableRow> Rows;       // the first MaxKeptRows rows with data
  int RowCount = 0;                  // every row with data
  std::optional<TTableError> Error;  // a quote left open, where the cutting stopped
};

TTableCells CutTableCells(std::string_view text);

// The rows with data of a text one at a time, cut as CutTableCells cuts them, for a reader that
// goes on past a row it cannot read.
class TTableRowWalk {
 public:
  explicit TTableRowWalk(std::string_view text) : lines_(text) {}

  // The next row with data; false past the last. `error` says when a quote is left open in
  // it, the row then holding the cells before the quoted one.
  bool Next(TTableRow& row, std::optional<TTableError>& error);
  // The separator the first row with data chose.
  char Separator() const { return separator_; }

 private:
  TLineWalk lines_;
  char separator_ = ',';
  bool separatorChosen_ = false;
};

// A cell as an error shows it: as written, cut after 40 characters.
std::string ShownCell(std::string_view cell);
