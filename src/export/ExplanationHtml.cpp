#include "export/ExplanationHtml.h"

#include "export/ExplanationDocument.h"
#include "export/MarkupText.h"

namespace {

std::string TableHtml(const TBlock& table) {
  std::string html = "<table>";
  for (std::size_t index = 0; index < table.rows.size(); ++index) {
    const bool header = static_cast<int>(index) < table.headerRows;
    if (index == 0 && header) html += "<thead>";
    if (static_cast<int>(index) == table.headerRows) html += "<tbody>";
    html += "<tr>";
    for (const std::string& cell : table.rows[index]) {
      html += header ? "<th scope=\"col\">" + EscapedMarkup(cell) + "</th>" : "<td>" + EscapedMarkup(cell) + "</td>";
    }
    html += "</tr>";
    if (header && static_cast<int>(index) + 1 == table.headerRows) html += "</thead>";
  }
  return html + (static_cast<int>(table.rows.size()) > table.headerRows ? "</tbody></table>" : "</table>");
}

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
          html += TableHtml(block);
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

}  // namespace

std::string ExplanationHtml(const TExplanation& explanation, TLanguage language) {
  return DocumentHtml(ExplanationDocument(explanation, language));
}

std::string OrderCheckHtml(const TExplanation& explanation, const TOrderCheck& check, TLanguage language) {
  return DocumentHtml(OrderCheckDocument(explanation, check, language));
}
