#pragma once
// Reads a job table as spreadsheets write it: cells separated by tabs, semicolons or commas,
// a row per job (or per machine), an optional header naming the columns, UTF-8 or
// Windows-1251 text. Either the whole table is read, or the first fault found is told, with
// the line and the cell where it stands.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobtable/JobTable.h"
#include "model/ReadingNotes.h"

// How rows are read: detected, or as the user says.
enum class TTableRows { Detect, Jobs, Machines };

// What keeps a text from being read as a table; the arguments each takes are given beside it.
enum class TTableFault {
  UnclosedQuote,       // {cell}: the quoted cell, from its quote to the line's end
  EmptyTime,           // {job, machine}: the cell of that time is empty
  NegativeTime,        // {cell}
  ThousandsSeparator,  // {cell, time}: "1 000", written without the separator as 1000
  TooManyDecimals,     // {cell, most}
  NoLeadingDigit,      // {cell, time}: ".5", written with its 0 as 0.5
  NotATime,            // {cell}: any other word where a time belongs
  RowLengths,          // {cells, cells of the first data row, that row's line}
  TooManyJobs,         // {jobs, most}
  TooManyMachines,     // {machines, most}
  TooFewMachines,      // {}: the times of one machine at most, as when the cells are not separated
  NoJobs,              // {}: no row of data at all
  DuplicateJobName,    // {name, line, column}: where the first job of that name stands
  SumTooLarge,         // {cell, limit}: the cell at which the sum of the times reaches the limit
};

struct TTableError {
  int Line = 0;    // 1-based line of the text (every line counts, skipped ones too); 0 when no line applies
  int Column = 0;  // 1-based number of the cell in its line; 0 when no cell applies
  TTableFault Fault{};
  std::vector<std::string> Arguments;  // UTF-8, e.g. the cell as written, counts, a name
};

struct TTableReading {
  std::optional<TJobTable> Table;  // none when the reading failed
  TTableError Error;               // when it failed
  TReadingNotes Notes;             // what the reading says besides
};

TTableReading ReadJobTable(std::string_view bytes, TTableRows rows);

// Whether the file is a table by its name: it ends in .tsv, .csv or .tab, any case.
bool IsTableFileName(const std::string& path);
