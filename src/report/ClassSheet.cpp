#include "report/ClassSheet.h"

#include <cctype>
#include <optional>
#include <utility>

#include "export/TableErrorTexts.h"
#include "jobtable/TableCells.h"
#include "jobtable/TableText.h"

namespace {

// More places than any order has: a figure column's number is read up to these digits.
constexpr std::size_t MaxFigureDigits = 4;

std::string Lowered(std::string text) {
  for (char& character : text) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  return text;
}

// The number that the digits after a figure's name in its column's name give, from 1 without
// leading zeros; 0 when they give none.
int FigureNumber(const std::string& digits) {
  if (digits.empty() || digits.size() > MaxFigureDigits || digits.front() == '0') return 0;
  int number = 0;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

// The figures numbered after their names, as the answer's JSON numbers them.
struct TNumberedFigure {
  const char* Name;
  TFigureKind Kind;
  const char* Per;  // what the numbers count
};
constexpr TNumberedFigure NumberedFigures[] = {{"idle", TFigureKind::Idle, "one per machine"},
                                               {"waiting", TFigureKind::Waiting, "one per place in the order"}};

// The figure that a column's name (lowered) names; none for another column, with `why` set
// when the name is a numbered figure's with no number or a bad one.
std::optional<TSheetFigure> FigureNamed(const std::string& name, std::string& why) {
  if (name == "makespan") return TSheetFigure{name, TFigureKind::Makespan, 0};
  for (const TNumberedFigure& figure : NumberedFigures) {
    const std::string word = figure.Name;
    if (name.compare(0, word.size(), word) != 0 ||
        name.find_first_not_of("0123456789", word.size()) != std::string::npos)
      continue;
    const int number = FigureNumber(name.substr(word.size()));
    if (number > 0) return TSheetFigure{name, figure.Kind, number - 1};
    why = "bad column " + name + ": the columns of " + word + " are " + word + "1, " + word + "2, …, " + figure.Per;
  }
  return std::nullopt;
}

// What the header's columns hold: the cell of each that is read, -1 where there is none.
struct TColumns {
  int Student = -1;
  int Order = -1;
  std::vector<int> Figures;  // by the sheet's figure columns
  int Count = 0;
};

// Takes the header's column `cell`, named `name` (lowered); "" when taken or passed over,
// else why it cannot be.
std::string TakeColumn(const std::string& name, int cell, TColumns& columns, std::vector<TSheetFigure>& figures) {
  const std::string twice = "the column " + name + " is named twice";
  if (name == "student" || name == "order") {
    int& column = name == "student" ? columns.Student : columns.Order;
    if (column >= 0) return twice;
    column = cell;
    return "";
  }
  std::string why;
  const std::optional<TSheetFigure> figure = FigureNamed(name, why);
  if (!figure) return why;  // another column, such as an e-mail, when no reason is given
  for (const TSheetFigure& taken : figures) {
    if (taken.Key == name) return twice;
  }
  figures.push_back(*figure);
  columns.Figures.push_back(cell);
  return "";
}

std::string ReadHeader(const TTableRow& header, TColumns& columns, std::vector<TSheetFigure>& figures) {
  for (std::size_t cell = 0; cell < header.Cells.size(); ++cell) {
    const std::string why = TakeColumn(Lowered(header.Cells[cell]), static_cast<int>(cell), columns, figures);
    if (!why.empty()) return why;
  }
  if (columns.Student < 0) return "the header has no column student (it needs student and order)";
  if (columns.Order < 0) return "the header has no column order (it needs student and order)";
  columns.Count = header.CellCount;
  return "";
}

// The cell of the row, "" where it has none.
std::string CellOf(const TTableRow& row, int cell) {
  return cell < static_cast<int>(row.Cells.size()) ? row.Cells[cell] : "";
}

TStudentRow StudentOf(const TTableRow& row, const std::optional<TTableError>& error, const TColumns& columns) {
  TStudentRow student{CellOf(row, columns.Student), CellOf(row, columns.Order), {}, ""};
  for (const int cell : columns.Figures) student.Figures.push_back(CellOf(row, cell));
  if (error) {
    student.Fault = TableErrorText(*error, TLanguage::English);
  } else if (row.CellCount != columns.Count) {
    student.Fault =
        "the row has " + std::to_string(row.CellCount) + " cells where the header has " + std::to_string(columns.Count);
  }
  return student;
}

}  // namespace

std::string ReadClassSheet(std::string_view bytes, TClassSheet& sheet) {
  sheet = {};
  const TTableText text = TableTextAsUtf8(bytes);
  TTableRowWalk rows(text.Utf8);
  TTableRow row;
  std::optional<TTableError> error;
  if (!rows.Next(row, error)) return "the file holds no header (its first row names the columns student and order)";
  if (error) return TableErrorLine(*error, TLanguage::English);
  TColumns columns;
  const std::string why = ReadHeader(row, columns, sheet.Figures);
  if (!why.empty()) return "line " + std::to_string(row.Line) + ": " + why;
  while (rows.Next(row, error)) sheet.Students.push_back(StudentOf(row, error, columns));
  return "";
}
