#pragma once
// The data file's own schedule beside the flow shop's: a file read by the program's reader and
// scheduled by its simulation, against Johnson's order of the same times scheduled in order.

#include <string>

// Reads the data file at `path` as a run of the program does. Where it reads cleanly into a table
// the flow shop can express (a part at least, and none that the simulation leaves out), expects
// the simulation's lines to be Johnson's order with its starts and finishes on both machines, and
// returns true; otherwise returns false.
bool ExpectTheSimulationToScheduleJohnsonsOrder(const std::string& path);
