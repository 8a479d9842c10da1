#pragma once
// lumivor-report --grade: the class's sheet of answers read, and graded on the data file's run
// or a job table's.

#include <optional>
#include <string>

#include "model/ScheduleRun.h"
#include "report/ClassSheet.h"
#include "report/ReportOutput.h"
#include "tablerun/TableRun.h"

// The sheet at `path`, or on standard input for "-"; none, with the complaint told, when it
// cannot be read as a class's sheet.
std::optional<TClassSheet> LoadClassSheet(const std::string& path);

// Print the grades of the sheet on the run; return ExitUsageError, with nothing printed, when
// the sheet asks for a figure that the data has not, else 0.
int ReportSeedGrades(const TClassSheet& sheet, const TScheduleRun& run, TStandardOutput& output);
int ReportTableGrades(const TClassSheet& sheet, const TTableRun& run, TStandardOutput& output);
