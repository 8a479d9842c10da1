#pragma once
// The explanation and the check of an order as HTML for the page: each section a <section>,
// its heading an <h3>, its tables real <table>s whose header rows are <th> cells, so that a
// screen reader reads them as tables, and each sentence a <p>. The same texts as the text.

#include <string>

#include "analysis/Explanation.h"
#include "analysis/OrderCheck.h"
#include "export/Document.h"
#include "export/Language.h"

std::string DocumentHtml(const TDocument& document);

std::string ExplanationHtml(const TScheduleRun& run, const TExplanation& explanation, TLanguage language);

std::string OrderCheckHtml(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                           TLanguage language);
