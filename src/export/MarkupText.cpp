/*
 * Escapes text for markup and builds an HTML table whose leading rows form the header.
 */
#include "export/MarkupText.h"

std::string EscapedMarkup(const std::string& text) {
  std::string escaped;
  for (const char character : text) {
    // Quotes are not escaped, so the result belongs between tags and not inside attribute values.
    switch (character) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += character;
    }
  }
  return escaped;
}

std::string MarkupTable(const std::vector<std::vector<std::string>>& rows, int headerRows) {
  std::string html = "<table>";
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const bool header = static_cast<int>(index) < headerRows;
    // Take three rows with headerRows 1. <thead> opens before row 0 and closes after it, and
    // <tbody> opens before row 1 and closes at the end. With headerRows 0 there is no thead, and
    // tbody opens at row 0.
    if (index == 0 && header) html += "<thead>";
    if (static_cast<int>(index) == headerRows) html += "<tbody>";
    html += "<tr>";
    for (const std::string& cell : rows[index]) {
      html += header ? "<th scope=\"col\">" + EscapedMarkup(cell) + "</th>" : "<td>" + EscapedMarkup(cell) + "</td>";
    }
    html += "</tr>";
    if (header && static_cast<int>(index) + 1 == headerRows) html += "</thead>";
  }
  // The tbody is closed only if it was opened, that is, if some row comes after the header rows.
  // No rows at all give "<table></table>".
  return html + (static_cast<int>(rows.size()) > headerRows ? "</tbody></table>" : "</table>");
}
