#pragma once
// A class's answers to one exercise as a teacher's spreadsheet holds them, saved as TSV or CSV:
// a header naming the columns, then a row per student with the student's name, the order and
// any of the figures makespan, idle1, idle2, … (per machine) and waiting1, … (per place in the
// order). Columns of other names, such as an e-mail, are passed over.

#include <string>
#include <string_view>
#include <vector>

#include "answer/AnswerReading.h"

// A column of a figure that students claim.
struct TSheetFigure {
  std::string Key;  // as the answer's JSON names it: makespan, idle1, …, waiting1, …
  TFigureKind Kind;
  int Index;  // of the machine or the place in the order, from 0; 0 for the makespan
};

struct TStudentRow {
  std::string Student;
  std::string Order;                 // as written
  std::vector<std::string> Figures;  // by the sheet's figure columns, as written; "" where not given
  std::string Fault;                 // why the row cannot be read, such as a wrong count of cells; "" when it can
};

struct TClassSheet {
  std::vector<TSheetFigure> Figures;  // in the header's order
  std::vector<TStudentRow> Students;
};

// Reads the sheet from the file's bytes, UTF-8 or Windows-1251 as a job table's; "" when read,
// else why not: no header, no column student or order, a column named twice, or one named as
// a figure that is none (idle0, waitingX).
std::string ReadClassSheet(std::string_view bytes, TClassSheet& sheet);
