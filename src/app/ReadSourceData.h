#pragma once

#include <string>

#include "analysis/Explanation.h"

// The path of the data file the window reads.
std::string SourceDataFile();

// Reads the data file into the part table. On a failure it shows the message box itself and
// returns false.
bool ReadSourceData();

// Reads the data file again and builds its schedule, from tables as a fresh start has them:
// the schedule before is freed and every time cleared first. A file that fails leaves the
// schedule of the last file that read cleanly. Returns nullptr, or the text that says why
// the file failed, for the caller to show once the tables hold the last good schedule again.
const char* ReloadSourceData();

// Builds the schedule of the last reading that succeeded again, recording how it was found:
// the schedule comes out as it was.
TExplanation ExplainSourceData();

// The message box of a failed reading.
void ShowSourceDataFailure(const char* failure);
