#pragma once
// The schedule as a table of cells: a header row in the language given, then one row per
// schedule row with the part, machine 1's start and finish, machine 2's start and finish,
// and the waiting between the two (machine 2's start less machine 1's finish); times a row
// lacks are empty cells. Written as tab-separated text, which pastes into a spreadsheet as a
// table (every line, the last too, ends in a line feed), or as an HTML table, which word
// processors paste.

#include <string>
#include <vector>

#include "export/Language.h"
#include "export/ScheduleRows.h"

// Times are integers over 10^decimals.
std::vector<std::vector<std::string>> ScheduleCells(const std::vector<TScheduleRow>& rows, int decimals,
                                                    TLanguage language);

// The cells, a tab between two of a row and a line feed after every row.
std::string TsvText(const std::vector<std::vector<std::string>>& cells);

std::string ScheduleTsv(const std::vector<TScheduleRow>& rows, int decimals, TLanguage language);

std::string ScheduleHtml(const std::vector<TScheduleRow>& rows, int decimals, TLanguage language);
