#pragma once

#include <string>

// The path of the data file the window reads.
std::string SourceDataFile();

// Reads the data file into the part table, and what the reading passed over into the
// state's notes. On a failure it shows the message box itself and returns false.
bool ReadSourceData();

// Builds the schedule of the part table as a clean reading left it, and keeps its run, with
// the reading's notes, as the one the window shows.
void ScheduleSourceData();

// Reads the data file again and builds its run, from tables as a fresh start has them: the
// schedule before is freed and every time cleared first. A file that fails leaves the run of
// the last file that read cleanly. Returns nullptr, or the text that says why the file
// failed, for the caller to show.
const char* ReloadSourceData();

// The message box of a failed reading.
void ShowSourceDataFailure(const char* failure);
