#pragma once
// What the page read, shown under its data box so that data read otherwise than meant show at
// once: how many jobs on how many machines, and the jobs as a small table in the job table's
// layout, a row per job. The data file's parts are its jobs, on its two machines.

#include <cstddef>
#include <string>

#include "export/Language.h"
#include "model/ScheduleRun.h"

// The first `jobs` of the run's jobs as an HTML table: under a header of the machines' names,
// a row per job with its name, or its part's number, and its times.
std::string JobRowsHtml(const TScheduleRun& run, TLanguage language, std::size_t jobs);

// "Jobs × machines: 7 × 3" over the JobRowsHtml of the first jobs, and how many there are when
// not all of them stand in it.
std::string PreviewHtml(const TScheduleRun& run, TLanguage language);
