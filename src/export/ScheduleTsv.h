#pragma once
// The schedule as tab-separated text, which pastes into a spreadsheet as a table: a header
// row in the language given, then one row per schedule row with the part, machine 1's start
// and finish, machine 2's start and finish, and the waiting between the two (machine 2's
// start less machine 1's finish). Times a row lacks are empty cells; every line, the last
// too, ends in a line feed.

#include <string>
#include <vector>

#include "export/Language.h"
#include "export/ScheduleRows.h"

std::string ScheduleTsv(const std::vector<TScheduleRow>& rows, TLanguage language);
