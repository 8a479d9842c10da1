#pragma once

// Reads the data file beside the program (its name with the extension ".txt") into the
// part table. On a failure it shows the message box itself and returns false.
bool ReadSourceData();
