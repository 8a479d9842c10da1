#include "export/ExplanationHtml.h"

#include "export/ExplanationDocument.h"

namespace {

std::string Escaped(const std::string& text) {
  std::string html;
  for (const char character : text) {
    switch (character) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      default:
        html += character;
    }
  }
  return html;
}

std::string TableHtml(const TBlock& table) {
  std::string html = "<table>";
  for (std::size_t index = 0; index < table.rows.size(); ++index) {
    const bool header = static_cast<int>(index) < table.headerRows;
    if (index == 0 && header) html += "<thead>";
    if (static_cast<int>(index) == table.headerRows) html += "<tbody>";
    html += "<tr>";
    for (const std::string& cell : table.rows[index]) {
      html += header ? "<th scope=\"col\">" + Escaped(cell) + "</th>" : "<td>" + Escaped(cell) + "</td>";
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
          html += "<h3>" + Escaped(block.text) + "</h3>";
          break;
        case TBlockKind::Table:
          html += TableHtml(block);
          break;
        case TBlockKind::Sentence:
          html += "<p>" + Escaped(block.text) + "</p>";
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
