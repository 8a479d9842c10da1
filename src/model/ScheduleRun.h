#pragma once
// One run of the program: the jobs read, the schedule built for them, how the simulation
// found it and what the reading passed over. Built once after each clean reading; every
// writer, the chart and the analysis read it, never the global tables.
// Times are integers over 10^Decimals of the data's unit (no decimals for the data file).

#include <cstdint>
#include <string>
#include <vector>

#include "model/ReadingNotes.h"
#include "model/RecordedSteps.h"

constexpr int MaxRunMachines = 20;
constexpr int MaxRunJobs = 500;

// Whether the schedule takes a job, and why not.
enum class TJobPlacement {
  Scheduled,
  NoMachine2Time,  // its machine-2 time is 0 and its machine-1 time longer: no machine takes it
};

struct TRunJob {
  std::string Label;           // as the user sees it: the part's number for the data file
  std::vector<int64_t> Times;  // one per machine, machine 1 first
  int32_t Group = 0;           // Johnson's group, as the schedule set it
  TJobPlacement Placement = TJobPlacement::Scheduled;
};

// An operation of a job on one machine; `part` is the job's index in the run.
struct TTimedOperation {
  int part;
  int64_t start;
  int64_t finish;
};

using TLine = std::vector<TTimedOperation>;

struct TScheduleRun {
  int Decimals = 0;
  std::vector<std::string> MachineNames;  // as a job table names them; none for the data file's numbered machines
  std::vector<TRunJob> Jobs;              // the jobs with data, in the data's order
  std::vector<TLine> Lines;               // one per machine, machine 1 first, each in time order
  int32_t RowCount = 0;                   // the lines that hold an operation
  int64_t Makespan = 1;                   // the latest finish, at least 1
  std::vector<TStep> Steps;               // the simulation's, as it ran
  TReadingNotes Notes;
};

// The indices of the jobs the schedule leaves out, in the jobs' order.
std::vector<int> LeftOutJobs(const TScheduleRun& run);
