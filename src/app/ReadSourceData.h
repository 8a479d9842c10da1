#pragma once

#include <optional>
#include <string>

// The data file named on the command line; without one, the file beside the program (its
// name with the extension ".txt").
extern std::optional<std::string> ChosenSourceDataFile;

// The path of the data file the window reads.
std::string SourceDataFile();

// Reads the data file into the part table. On a failure it shows the message box itself and
// returns false.
bool ReadSourceData();
