#pragma once
// One run of a job table: the table read, its flow shop solved by the method asked for, and
// the chart's schedule as a run, which the chart and the writers of a run take as they take
// the data file's. Built once after each clean reading of a table.

#include "flowshop/PermutationSchedule.h"
#include "flowshop/Solving.h"
#include "jobtable/JobTable.h"
#include "model/ReadingNotes.h"
#include "model/ScheduleRun.h"

struct TTableRun {
  TJobTable Table;
  TFlowShopSolution Solution;
  TScheduleRun Run;  // of Solution.Schedule, with the table's names and the reading's notes
};

// Solves the table's flow shop; `method` must apply to its machines (MethodApplies).
TTableRun BuildTableRun(TJobTable table, TReadingNotes notes, TFlowShopMethod method,
                        const TSolvingOptions& options = {});

// Goes on with a run whose solution StopBeforeSearch stopped (ResumeSolving), its notes kept.
TTableRun ResumeTableRun(TTableRun stopped, const TSolvingOptions& options = {});
// The table with a solution of its flow shop: of SolutionOfStages, where the stages ran elsewhere.
TTableRun TableRunOfSolution(TJobTable table, TReadingNotes notes, TFlowShopSolution solution);

// A schedule of the table's jobs as a run: a line per machine, each in the schedule's order.
TScheduleRun RunOfSchedule(const TJobTable& table, const TFlowSchedule& schedule, TReadingNotes notes = {});
