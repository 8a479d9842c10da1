#pragma once

#include <string>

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

// The message box of a failed reading.
void ShowSourceDataFailure(const char* failure);
