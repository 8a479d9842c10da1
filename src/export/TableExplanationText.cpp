/*
 * Renders the explanation and the order check either as terminal text or as HTML. Each function
 * builds the document once and passes it to DocumentText or DocumentHtml, so both forms carry the
 * same sections.
 */
#include "export/TableExplanationText.h"

#include "export/ExplanationHtml.h"
#include "export/ExplanationText.h"
#include "export/TableExplanationDocument.h"

std::string TableExplanationText(const TJobTable& table, const TFlowShopSolution& solution, const TReadingNotes& notes,
                                 TLanguage language) {
  // Each call builds a new document, so asking for both text and HTML builds it twice.
  return DocumentText(TableExplanationDocument(table, solution, notes, language));
}

std::string TableExplanationHtml(const TJobTable& table, const TFlowShopSolution& solution, const TReadingNotes& notes,
                                 TLanguage language) {
  return DocumentHtml(TableExplanationDocument(table, solution, notes, language));
}

std::string TableOrderCheckText(const TJobTable& table, const TFlowShopSolution& solution, const TFlowSchedule& given,
                                TLanguage language) {
  return DocumentText(TableOrderCheckDocument(table, solution, given, language));
}

std::string TableOrderCheckHtml(const TJobTable& table, const TFlowShopSolution& solution, const TFlowSchedule& given,
                                TLanguage language) {
  return DocumentHtml(TableOrderCheckDocument(table, solution, given, language));
}
