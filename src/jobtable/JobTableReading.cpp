#include "jobtable/JobTableReading.h"

#include <algorithm>
#include <map>

#include "jobtable/TableCells.h"
#include "jobtable/TableText.h"
#include "jobtable/TableTimes.h"
#include "jobtable/TableWords.h"
#include "model/ScheduleRun.h"
#include "model/TimeText.h"

namespace {

// A job's or a machine's name and the cell it stands in; a name no cell gives, such as
// 2 or M2, stands at the row or the header that would have given it.
struct TName {
  std::string Text;
  int Line;
  int Column;
};

// The time of one cell as read, and where it stands in the table.
struct TReadTime {
  const std::string* Cell;
  int Line;
  int Column;
  int Job;
  int Machine;
  TCellTime Time;
};

// The text as a table: its rows, which of them name the columns and how the rest are read.
class TTableReader {
 public:
  TTableReader(const TTableCells& cells, TTableRows rows, TTableReading& reading)
      : cells_(cells), rows_(rows), reading_(reading) {}

  void Read() {
    if (!ChooseLayout() || !CheckRowLengths() || !CheckCounts()) return;
    NameRowsAndColumns();
    if (!CheckJobNames()) return;
    std::vector<TReadTime> times;
    if (!ReadTimes(times)) return;
    BuildTable(times);
  }

 private:
  const TTableRow& FirstRow() const { return cells_.Rows.front(); }
  const TTableRow& FirstDataRow() const { return cells_.Rows[header_]; }
  int DataRowCount() const { return cells_.RowCount - header_; }
  int KeptDataRows() const { return static_cast<int>(cells_.Rows.size()) - header_; }
  const TTableRow& DataRow(int index) const { return cells_.Rows[header_ + index]; }
  int TimeColumns() const { return width_ - namesColumn_; }
  int JobCount() const { return machinesInRows_ ? TimeColumns() : DataRowCount(); }
  int MachineCount() const { return machinesInRows_ ? DataRowCount() : TimeColumns(); }

  bool Fail(int line, int column, TTableFault fault, std::vector<std::string> arguments = {}) {
    reading_.Error = {line, column, fault, std::move(arguments)};
    return false;
  }

  // The first row names the columns when a cell after its first is a word rather than a
  // number, or when its first cell is empty or heads the job names.
  static bool IsHeader(const TTableRow& row) {
    const std::string& corner = row.Cells.front();
    if (corner.empty() || IsJobWord(corner)) return true;
    return std::any_of(row.Cells.begin() + 1, row.Cells.end(),
                       [](const std::string& cell) { return !cell.empty() && !LooksLikeNumber(cell); });
  }

  bool EveryFirstCellIsAMachineLabel() const {
    for (int row = 0; row < KeptDataRows(); ++row) {
      if (!IsMachineLabel(DataRow(row).Cells.front())) return false;
    }
    return true;
  }

  bool SomeFirstCellIsAName() const {
    for (int row = 0; row < KeptDataRows(); ++row) {
      const std::string& first = DataRow(row).Cells.front();
      if (!first.empty() && !LooksLikeNumber(first)) return true;
    }
    return false;
  }

  bool ChooseLayout() {
    if (cells_.Rows.empty()) return Fail(0, 0, TTableFault::NoJobs);
    header_ = IsHeader(FirstRow());
    if (KeptDataRows() == 0) return Fail(0, 0, TTableFault::NoJobs);
    const bool detected = rows_ == TTableRows::Detect && EveryFirstCellIsAMachineLabel();
    machinesInRows_ = rows_ == TTableRows::Machines || detected;
    if (detected) reading_.Notes.Add({FirstDataRow().Line, 1, TNoteKind::MachinesInRows, {}});
    const std::string& corner = FirstRow().Cells.front();
    namesColumn_ = (header_ && (corner.empty() || IsJobWord(corner))) || SomeFirstCellIsAName();
    width_ = FirstDataRow().CellCount;
    return true;
  }

  bool RowLengthFault(const TTableRow& row) {
    const int column = std::min(row.CellCount, width_) + 1;
    return Fail(row.Line, column, TTableFault::RowLengths,
                {std::to_string(row.CellCount), std::to_string(width_), std::to_string(FirstDataRow().Line)});
  }

  // Every data row as wide as the first; the header as wide too, or one cell short of its
  // corner when the rows begin with names.
  bool CheckRowLengths() {
    if (header_) {
      const int cells = FirstRow().CellCount;
      headerLacksCorner_ = namesColumn_ && cells == width_ - 1;
      if (cells != width_ && !headerLacksCorner_) return RowLengthFault(FirstRow());
    }
    for (int row = 1; row < KeptDataRows(); ++row) {
      if (DataRow(row).CellCount != width_) return RowLengthFault(DataRow(row));
    }
    return true;
  }

  // The rows beyond the kept ones are told of here: so many are too many jobs or machines.
  bool CheckCounts() {
    const int machines = MachineCount();
    const int jobs = JobCount();
    if (machines > MaxRunMachines) {
      const int line = machinesInRows_ ? DataRow(MaxRunMachines).Line : FirstDataRow().Line;
      const int column = machinesInRows_ ? 1 : namesColumn_ + MaxRunMachines + 1;
      return Fail(line, column, TTableFault::TooManyMachines,
                  {std::to_string(machines), std::to_string(MaxRunMachines)});
    }
    if (machines < 2) return Fail(0, 0, TTableFault::TooFewMachines);
    if (jobs == 0) return Fail(0, 0, TTableFault::NoJobs);
    if (jobs > MaxRunJobs) {
      const int line = machinesInRows_ ? FirstDataRow().Line : DataRow(MaxRunJobs).Line;
      const int column = machinesInRows_ ? namesColumn_ + MaxRunJobs + 1 : 1;
      return Fail(line, column, TTableFault::TooManyJobs, {std::to_string(jobs), std::to_string(MaxRunJobs)});
    }
    return true;
  }

  // A name a row or a column is given when no cell names it: its number, M and its number for a machine.
  std::string DefaultName(int index, bool machine) const { return (machine ? "M" : "") + std::to_string(index + 1); }

  // The rows are named by their first cells, the columns by the header's.
  void NameRowsAndColumns() {
    for (int row = 0; row < DataRowCount(); ++row) {
      const TTableRow& data = DataRow(row);
      const std::string cell = namesColumn_ ? data.Cells.front() : "";
      rowNames_.push_back({cell.empty() ? DefaultName(row, machinesInRows_) : cell, data.Line, 1});
    }
    const int first = headerLacksCorner_ ? 0 : namesColumn_;
    for (int column = 0; column < TimeColumns(); ++column) {
      const std::string cell = header_ ? FirstRow().Cells[first + column] : "";
      columnNames_.push_back({cell.empty() ? DefaultName(column, !machinesInRows_) : cell,
                              header_ ? FirstRow().Line : 0, header_ ? first + column + 1 : 0});
    }
  }

  const std::vector<TName>& JobNames() const { return machinesInRows_ ? columnNames_ : rowNames_; }
  const std::vector<TName>& MachineNames() const { return machinesInRows_ ? rowNames_ : columnNames_; }

  bool CheckJobNames() {
    std::map<std::string, const TName*> named;
    for (const TName& name : JobNames()) {
      const auto [first, added] = named.emplace(name.Text, &name);
      if (added) continue;
      return Fail(name.Line, name.Column, TTableFault::DuplicateJobName,
                  {ShownCell(name.Text), std::to_string(first->second->Line), std::to_string(first->second->Column)});
    }
    return true;
  }

  bool TimeFault(const TReadTime& read) {
    const std::string cell = ShownCell(*read.Cell);
    const auto fail = [&](TTableFault fault, std::vector<std::string> arguments) {
      return Fail(read.Line, read.Column, fault, std::move(arguments));
    };
    switch (read.Time.Kind) {
      case TTimeCell::Empty:
        return fail(TTableFault::EmptyTime,
                    {ShownCell(JobNames()[read.Job].Text), ShownCell(MachineNames()[read.Machine].Text)});
      case TTimeCell::Negative:
        return fail(TTableFault::NegativeTime, {cell});
      case TTimeCell::ThousandsSeparator:
        return fail(TTableFault::ThousandsSeparator, {cell, ShownCell(read.Time.Rewritten)});
      case TTimeCell::TooManyDecimals:
        return fail(TTableFault::TooManyDecimals, {cell, std::to_string(MaxTableDecimals)});
      case TTimeCell::NoLeadingDigit:
        return fail(TTableFault::NoLeadingDigit, {cell, ShownCell(read.Time.Rewritten)});
      case TTimeCell::NotATime:
      case TTimeCell::Time:
        break;
    }
    return fail(TTableFault::NotATime, {cell});
  }

  // The times in the order of the text, line by line and cell by cell; false at the first fault.
  bool ReadTimes(std::vector<TReadTime>& times) {
    for (int row = 0; row < DataRowCount(); ++row) {
      const TTableRow& data = DataRow(row);
      for (int column = 0; column < TimeColumns(); ++column) {
        const std::string& cell = data.Cells[namesColumn_ + column];
        const int job = machinesInRows_ ? column : row;
        const int machine = machinesInRows_ ? row : column;
        times.push_back(
            {&cell, data.Line, namesColumn_ + column + 1, job, machine, ReadTimeCell(cell, cells_.Separator)});
        if (times.back().Time.Kind != TTimeCell::Time) return TimeFault(times.back());
      }
    }
    return true;
  }

  // Each time over the table's most decimals, the sum of them all kept below its limit: a
  // check made before each addition, so that no product or sum overflows.
  void BuildTable(const std::vector<TReadTime>& times) {
    TJobTable table;
    for (const TReadTime& read : times) table.Decimals = std::max(table.Decimals, read.Time.Decimals);
    for (const TName& name : JobNames()) table.JobNames.push_back(name.Text);
    for (const TName& name : MachineNames()) table.MachineNames.push_back(name.Text);
    table.Times.assign(table.JobNames.size(), std::vector<int64_t>(table.MachineNames.size()));
    int64_t sum = 0;
    for (const TReadTime& read : times) {
      int64_t scale = 1;
      for (int decimal = read.Time.Decimals; decimal < table.Decimals; ++decimal) scale *= 10;
      if (read.Time.Units > (TableTimeSumLimit - 1 - sum) / scale) {
        Fail(read.Line, read.Column, TTableFault::SumTooLarge,
             {ShownCell(*read.Cell), TimeText(TableTimeSumLimit, table.Decimals)});
        return;
      }
      table.Times[read.Job][read.Machine] = read.Time.Units * scale;
      sum += read.Time.Units * scale;
    }
    reading_.Table = std::move(table);
  }

  const TTableCells& cells_;
  TTableRows rows_;
  TTableReading& reading_;
  int header_ = 0;  // 1 when the first row names the columns
  bool machinesInRows_ = false;
  int namesColumn_ = 0;  // 1 when each data row begins with its name
  bool headerLacksCorner_ = false;
  int width_ = 0;  // the cells of every data row
  std::vector<TName> rowNames_;
  std::vector<TName> columnNames_;
};

}  // namespace

TTableReading ReadJobTable(std::string_view bytes, TTableRows rows) {
  TTableReading reading;
  const TTableText text = TableTextAsUtf8(bytes);
  if (text.FromWindows1251) {
    reading.Notes.Add({text.FirstForeignByte.Line, text.FirstForeignByte.Column, TNoteKind::Windows1251Text, {}});
  }
  const TTableCells cells = CutTableCells(text.Utf8);
  if (cells.Error) {
    reading.Error = *cells.Error;
    return reading;
  }
  TTableReader(cells, rows, reading).Read();
  return reading;
}

bool IsTableFileName(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension == ".tsv" || extension == ".csv" || extension == ".tab";
}
