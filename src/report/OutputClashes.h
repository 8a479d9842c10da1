#pragma once
// The outputs of one run of lumivor-report, held against each other before anything is
// written: none may write over another, nor over the data file it reads.

#include <string>

#include "report/ReportOptions.h"

// Whether --png or --svg writes its picture to standard output ("-", or a name of the file
// standard output is), in place of the schedule's table.
bool PictureGoesToStandardOutput(const ReportOptions& options);

// Why the outputs asked for clash, as one line for a usage error; empty when they do not:
// the same file named twice among --png, --svg and FILE, or a picture on standard output
// with anything else printed there.
std::string OutputClash(const ReportOptions& options);
