#pragma once
// What the window keeps of its data file from one reading to the next: which file it reads,
// the run of the last reading that succeeded, and whether a reading is under way, with what
// came in the meantime.

#include <optional>
#include <string>

#include "jobtable/JobTable.h"
#include "model/ScheduleRun.h"
#include "tablerun/TableRun.h"

// Why the data file is read again: it has changed, or another file has been dropped.
enum class TReloadReason { Changed, Dropped };

struct TSourceDataState {
  // The data file named on the command line or dropped on the window; without one, the
  // file beside the program (its name with the extension ".txt").
  std::optional<std::string> ChosenFile;
  // The run of the last clean reading, which the chart, the menu and the explanation show;
  // a failed reading leaves it as it was.
  TScheduleRun Run;
  // The job table of the last clean reading, solved, when the data file is a table: Run is
  // then its run's. None for a data file of parts.
  std::optional<TTableRun> Table;
  // What the reading under way passed over, for its run.
  TReadingNotes Notes;
  // The job table the reading under way has read, for its run; none while parts are read.
  std::optional<TJobTable> TableRead;
  // A reading after a change or a drop is under way: the box of its failure may be open.
  bool Reloading = false;
  // A change or a drop that came while a reading was under way, read once it is over.
  std::optional<TReloadReason> Pending;
};

extern TSourceDataState SourceDataState;
