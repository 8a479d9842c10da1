#pragma once
// The states a run takes the tables through, each in one place.

// The reading's first step: every slot without data (StageDone), every line idle and empty.
// Times and groups are left as they are.
void ResetPartsAndLines();

// The state a run starts from, before the data file is read: RowCount and Makespan 1, and
// the parts and lines reset.
void PrepareTablesForRun();

// The state a reading after a change starts from, the same as a fresh start's: every
// operation record deleted, every time and group 0, then as PrepareTablesForRun. The
// schedule takes a time that was not read as 0.
void PrepareTablesForReload();

// Deletes every operation record of all ten lines and empties them; Idle, Parts, RowCount
// and Makespan are left as they are. A second call finds nothing to delete.
void ReleaseMachineLines();
