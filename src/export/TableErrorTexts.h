#pragma once
// The faults of a job table and of its file as sentences for people, in the language asked
// for, each naming the cell as written.

#include <string>

#include "export/Language.h"
#include "jobtable/JobTableReading.h"
#include "jobtable/TableFile.h"

// What is wrong, as one sentence without a line end: "“1 000” has a thousands separator; write 1000".
std::string TableErrorText(const TTableError& error, TLanguage language);

// The sentence with its place before it, as a note's: "line 4, column 3: …"; the sentence
// alone when no line applies.
std::string TableErrorLine(const TTableError& error, TLanguage language);

// Why the table file was not read; empty when it was.
std::string TableFileFaultText(TTableFileFault fault, TLanguage language);
