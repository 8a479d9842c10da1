#include "export/NoteTexts.h"

// Stands in until the notes' texts come.
std::string NoteText(const TReadingNote&, TLanguage) { return ""; }
std::string NoteLine(const TReadingNote& note, TLanguage language) { return NoteText(note, language); }
std::string MoreNotesLine(long, TLanguage) { return ""; }
