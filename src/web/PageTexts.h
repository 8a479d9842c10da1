#pragma once
// The page's texts in its language, from the table of texts: those of its controls and
// messages by name, the chart's text alternative, the data as a table, the reading's notes
// and hint as list items, and why an order typed is no order of a table's jobs.

#include <string>

#include "CommaHint.h"
#include "export/Language.h"
#include "model/ReadingNotes.h"
#include "model/ScheduleRun.h"
#include "tablerun/JobOrderReading.h"

// {"heading":"…",…,"dataCaption":"…","translations":{"…":"…",…}}: each text the page shows
// under the name its elements and scripts know it by; the caption of bad data as the program
// has it, in Russian; and the translation beside each of the program's Russian box texts,
// none on the Russian page.
std::string NamedTextsJson(TLanguage language);

// What a screen reader reads for the chart: machine 1's order of the parts, or of a table's
// jobs, by their labels, and the makespan.
std::string ChartDescription(const TScheduleRun& run, TLanguage language);

// The data as a small table in the data file's own layout: a column per part with data, under
// its label, and a row of times per machine.
std::string DataTableHtml(const TScheduleRun& run, TLanguage language);

// <li>…</li> per listed note, and one more for those beyond them; "" without a note.
std::string NoteListItems(const TReadingNotes& notes, TLanguage language);

// The hint as a list item, with its place as a note has it.
std::string CommaHintItem(const TTextPlace& place, TLanguage language);

// "job C is given twice"; `reading` is one that names jobs, its fault neither None nor Empty.
std::string JobOrderProblemText(const TJobOrderReading& reading, TLanguage language);
