/*
 * Builders for document blocks, each leaving the fields of the other kinds empty, and the notes
 * section assembled from them.
 */
#include "export/Document.h"

#include <utility>

#include "export/NoteTexts.h"
#include "export/Texts.h"

TBlock Heading(std::string text) { return {TBlockKind::Heading, std::move(text), {}, 0}; }
TBlock Sentence(std::string text) { return {TBlockKind::Sentence, std::move(text), {}, 0}; }
TBlock Table(TRows rows, int headerRows) { return {TBlockKind::Table, "", std::move(rows), headerRows}; }

TSection NotesSection(const TReadingNotes& notes, TLanguage language) {
  TSection section{Heading(Text(TTextId::NotesHeading, language))};
  for (const TReadingNote& note : notes.Listed) section.push_back(Sentence(NoteLine(note, language)));
  // The line counting unlisted notes is added only when some were left out.
  if (notes.Unlisted > 0) section.push_back(Sentence(MoreNotesLine(notes.Unlisted, language)));
  return section;
}
