/*
 * Turns a document of sections into plain text, writing each text block as a line and each table
 * block through its own TTextTable. ExplanationText and OrderCheckText build their document and
 * pass it through DocumentText.
 */
#include "export/ExplanationText.h"

#include "export/ExplanationDocument.h"
#include "export/TextTable.h"

std::string DocumentText(const TDocument& document) {
  std::string text;
  for (const TSection& section : document) {
    // The blank line goes only between sections: none before the first and none after the last.
    if (!text.empty()) text += "\n";
    for (const TBlock& block : section) {
      if (block.kind != TBlockKind::Table) {
        // A block that is not a table is a single line, its text followed by a line feed.
        text += block.text + "\n";
        continue;
      }
      // Each table block gets a new table, so no rows carry over from one table to the next.
      TTextTable table;
      for (const std::vector<std::string>& row : block.rows) table.AddRow(row);
      text += table.Text();
    }
  }
  return text;
}

std::string ExplanationText(const TScheduleRun& run, const TExplanation& explanation, TLanguage language) {
  return DocumentText(ExplanationDocument(run, explanation, language));
}

std::string OrderCheckText(const TScheduleRun& run, const TExplanation& explanation, const TOrderCheck& check,
                           TLanguage language) {
  return DocumentText(OrderCheckDocument(run, explanation, check, language));
}
