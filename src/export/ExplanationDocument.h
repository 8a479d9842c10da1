#pragma once
// The explanation and the check of an order as a document of sections, each a list of
// headings, tables and sentences in the language given, which the writers lay out as text
// for a terminal or as HTML for the page. Parts go by their labels.

#include <string>
#include <vector>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Language.h"
#include "model/ScheduleRun.h"

enum class TBlockKind { Heading, Table, Sentence };

struct TBlock {
  TBlockKind kind;
  std::string text;                            // of a heading or a sentence, without a line end
  std::vector<std::vector<std::string>> rows;  // of a table, the header rows first
  int headerRows = 0;
};

using TSection = std::vector<TBlock>;
using TDocument = std::vector<TSection>;

// The reading's notes and the parts left out, where there are any; then the parts, the
// simulation's steps, the order with its times, the idle time of each machine, the lower
// bound and the best of every order, and where parts are left out the same of all parts.
TDocument ExplanationDocument(const TScheduleRun& run, const TExplanation& explanation, TLanguage language);

// The given order's schedule and figures beside the program's, and whether it is optimal.
TDocument OrderCheckDocument(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                             TLanguage language);
