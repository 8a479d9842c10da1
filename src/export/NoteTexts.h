#pragma once
// The notes of a reading as sentences for people, in the language asked for: what was done,
// and where.

#include <string>

#include "export/Language.h"
#include "model/ReadingNotes.h"

// What the reading did, as one sentence without a line end: "\"1.5\" is read as 1: …".
std::string NoteText(const TReadingNote& note, TLanguage language);

// The note with its place before it: "line 2, column 7: " and its text.
std::string NoteLine(const TReadingNote& note, TLanguage language);

// The line that stands for the notes that were only counted: "and 5 more notes".
std::string MoreNotesLine(long unlisted, TLanguage language);
