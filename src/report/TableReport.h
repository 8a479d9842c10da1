#pragma once
// lumivor-report on a job table: read, solved by the method asked for, printed and drawn as
// the data file is.

#include <optional>
#include <string>

#include "export/Language.h"
#include "jobtable/TableFile.h"
#include "report/ClassSheet.h"
#include "report/ReportOptions.h"
#include "tablerun/JobOrderReading.h"

// Returns the report's exit status. With a class's sheet, grades it instead of printing the run.
int ReportTable(const ReportOptions& options, TLanguage language, const std::optional<TClassSheet>& sheet);

// Why the order given is no order of the table's jobs, in the report's own English.
std::string JobOrderProblem(const TJobOrderReading& reading);

// The file at `path`, or standard input for "-", which must be a data file as for the seed's
// format.
TTableFile LoadTableArgument(const std::string& path);
