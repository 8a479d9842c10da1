#pragma once
// lumivor-report on a job table: read, solved by the method asked for, printed and drawn as
// the data file is.

#include "export/Language.h"
#include "report/ReportOptions.h"

// Returns the report's exit status.
int ReportTable(const ReportOptions& options, TLanguage language);
