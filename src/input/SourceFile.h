#pragma once
// Reads a source data file of any name into the part table. Shows no message box:
// the window's reader and the report both build on this.

#include <cstdio>
#include <string>

#include "model/ReadingNotes.h"

// Resets the part table and all ten machine lines, then reads the regular file at `path`: the
// first data line gives the machine-1 times, the second the machine-2 times. Returns nullptr on
// success, otherwise the text that tells the user what is wrong; the table then holds what
// was stored before the failure. Unless `notes` is null, the reading also adds to it what it
// passed over or read otherwise than written, up to its failure if it fails; the notes change
// nothing of what is read.
const char* LoadSourceFile(const std::string& path, TReadingNotes* notes = nullptr);

// The same reading from a file already open for reading, from its current position to its
// end: resets the tables, reads, and leaves the file open.
const char* LoadSourceStream(std::FILE* file, TReadingNotes* notes = nullptr);
