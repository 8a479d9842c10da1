#pragma once
// The window's readings of its data file: a file of parts in the seed's format, or a job
// table when its name ends in .tsv, .csv or .tab.

#include <optional>
#include <string>

// Why a reading failed, as its message box tells it.
struct TSourceDataFailure {
  std::string Text;
  std::string Caption;
  bool FileMissing = false;  // there was no file to read
};

// The path of the data file the window reads.
std::string SourceDataFile();

// Reads the data file: a file of parts into the part table, a job table into the state's
// TableRead, and what the reading passed over into the state's notes. On a failure it shows
// the message box itself and returns false.
bool ReadSourceData();

// Builds the schedule of what a clean reading left, the part table or the job table read,
// and keeps its run, with the reading's notes, as the one the window shows: for a job table
// Best's before its search (SearchShownTable). The search of the run before is stopped.
void ScheduleSourceData();

// Reads the data file again and builds its run, from tables as a fresh start has them: the
// schedule before is freed and every time cleared first. A file that fails leaves the run of
// the last file that read cleanly. Returns nothing, or why the file failed, for the caller
// to show.
std::optional<TSourceDataFailure> ReloadSourceData();

// The message box of a failed reading.
void ShowSourceDataFailure(const TSourceDataFailure& failure);
