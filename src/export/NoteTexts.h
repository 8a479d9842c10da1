#pragma once
// The notes of a reading as people read them, in the language given.

#include <string>

#include "export/Language.h"
#include "model/ReadingNotes.h"

// What was done, one sentence without a line end.
std::string NoteText(const TReadingNote& note, TLanguage language);

// "line 2, column 7: " and the note's text.
std::string NoteLine(const TReadingNote& note, TLanguage language);

// "and 5 more notes", for those beyond the listed ones.
std::string MoreNotesLine(long unlisted, TLanguage language);
