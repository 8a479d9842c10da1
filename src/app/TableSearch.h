#pragma once
// The search for a shorter order of the window's job table, in a thread of its own. A reading
// shows Best's chart from before the search at once; the search then solves the table as
// Best does in full, and its run takes the shown one's place on the window's thread.

#include "tablerun/TableRun.h"

class TForm1;

// The solving options of the chart shown at once: Best up to where its search would begin.
TSolvingOptions BeforeSearchOptions();

// Whether the run is Best's stopped before its search, which a search in the background is
// to replace.
bool AwaitsSearch(const TTableRun& run);

// Starts the search where the shown table's run awaits it, after stopping any search before.
// When it ends, its run is shown in place of the one it started from, and the chart and the
// explanation are drawn again. Needs the form's window.
void SearchShownTable(TForm1& form);

// Stops the running search, if any, and waits for its thread: its run is never shown. The
// search asks whether to go on every few hundred insertions or nodes, well within 50 ms.
void StopTableSearch();
