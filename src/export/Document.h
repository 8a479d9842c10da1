#pragma once
// A document for people as the explanations build it: sections, each a list of headings,
// tables and sentences, which the writers lay out as text for a terminal or as HTML.

#include <string>
#include <vector>

#include "export/Language.h"
#include "model/ReadingNotes.h"

enum class TBlockKind { Heading, Table, Sentence };

struct TBlock {
  TBlockKind kind;
  std::string text;                            // of a heading or a sentence, without a line end
  std::vector<std::vector<std::string>> rows;  // of a table, the header rows first
  int headerRows = 0;
};

using TSection = std::vector<TBlock>;
using TDocument = std::vector<TSection>;
using TRows = std::vector<std::vector<std::string>>;

TBlock Heading(std::string text);
TBlock Sentence(std::string text);
TBlock Table(TRows rows, int headerRows);

// The reading's notes under their heading, one sentence each, and the count of the rest.
TSection NotesSection(const TReadingNotes& notes, TLanguage language);
