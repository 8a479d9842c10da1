#pragma once
// The run of the tables as a clean reading leaves them: builds their schedule, recording the
// simulation's steps, and takes the jobs, the lines and the figures out of the tables into
// one value. From then on nothing needs the tables.

#include "model/ReadingNotes.h"
#include "model/ScheduleRun.h"

// Runs BuildSchedule on the tables as ReadSourceData leaves them; the run keeps `notes`.
TScheduleRun BuildScheduleRun(TReadingNotes notes);
