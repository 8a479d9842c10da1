#pragma once
// A fresh reading, with notes, of a data file of the given bytes.

#include <string>

#include "model/ReadingNotes.h"

// The notes of the reading; `failure` gets its message, or "" when it read cleanly.
TReadingNotes ReadNotes(const std::string& content, std::string& failure);

// The two data lines "1 2", then `count` lines each of a number hidden behind an "x": x0, x1, …
std::string FileOfHiddenNumbers(int count);
