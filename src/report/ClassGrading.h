#pragma once
// A class's answers graded at once: each student's order and figures judged as --check judges
// an answer, and the grades as a TSV for a spreadsheet.

#include <functional>
#include <string>

#include "export/AnswerVerdict.h"
#include "report/ClassSheet.h"

// What a student's order (as written, not empty) is judged against: "" with it in `ground`,
// else why the order is no order of the data, in the words of --check.
using TGroundFinder = std::function<std::string(const std::string& order, TAnswerGround& ground)>;

// "" when each figure column of the sheet is a figure of data of `machines` machines and
// `jobs` jobs, else which one is not, for a usage error.
std::string SheetMisfit(const TClassSheet& sheet, int machines, int jobs);

// The grades, tab-separated, a line each: the header "student", each figure column's key,
// "optimal", "score"; then per student the name, each figure given "right" or "wrong" (empty
// where not given), "yes" or "no" for an optimal order (empty where not known) and the whole
// per cent, rounded down, of those figures and that optimality that are right. A student
// whose row cannot be read or judged gets "unreadable: REASON" after the name. The last line,
// "class", gives per column the count of right out of the count judged, "12/15", and the mean
// of the scores, rounded down.
std::string ClassGradesTsv(const TClassSheet& sheet, const TGroundFinder& findGround);
