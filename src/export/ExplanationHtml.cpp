/*
 * Renders a document as HTML, wrapping each section in <section> and each block according to its
 * kind. Heading and sentence text is escaped, and tables go to MarkupTable with their header row
 * count. The two wrappers build the explanation or check document and render it.
 */
#include "export/ExplanationHtml.h"

#include "export/ExplanationDocument.h"
#include "export/MarkupText.h"

std::string DocumentHtml(const TDocument& document) {
  std::string html;
  for (const TSection& section : document) {
    html += "<section>";
    for (const TBlock& block : section) {
      switch (block.kind) {
        case TBlockKind::Heading:
          html += "<h3>" + EscapedMarkup(block.text) + "</h3>";
          break;
        case TBlockKind::Table:
          html += MarkupTable(block.rows, block.headerRows);
          break;
        case TBlockKind::Sentence:
          html += "<p>" + EscapedMarkup(block.text) + "</p>";
          break;
      }
    }
    html += "</section>";
  }
  return html;
}

std::string ExplanationHtml(const TScheduleRun& run, const TExplanation& explanation, TLanguage language) {
  return DocumentHtml(ExplanationDocument(run, explanation, language));
}

std::string OrderCheckHtml(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                           TLanguage language) {
  return DocumentHtml(OrderCheckDocument(run, explanation, check, language));
}
