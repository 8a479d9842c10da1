#pragma once
// Johnson's rule for two machines, applied by a time-stepped simulation: whenever a machine
// is free it takes the ready part that Johnson's priority puts first. Works on the global
// tables as the reader left them; reads no file and shows nothing.

// The part that machine `machine` (0 or 1) takes next, or NoPart when none is ready:
// first the group-2 parts by ascending machine-1 time, then the rest by descending
// machine-2 time (a machine-2 time of 0 or less is never chosen); ties to the lower slot.
int SelectNextPart(int machine);

// Groups the parts, simulates both machines to fill lines 0 and 1 with their operations,
// and sets RowCount and Makespan. Expects RowCount and Makespan at 1 and every line idle
// and empty, as before the reading.
void BuildSchedule();
