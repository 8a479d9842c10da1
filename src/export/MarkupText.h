#pragma once
// Text put into XML or HTML, as the SVG chart, the HTML explanation and the page write it.

#include <string>
#include <vector>

// The text with &, < and > written as their entities, to stand between tags.
std::string EscapedMarkup(const std::string& text);

// The rows as an HTML <table>, the first `headerRows` of them a <thead> of <th> cells for
// columns, so that a screen reader reads it as a table; every cell escaped.
std::string MarkupTable(const std::vector<std::vector<std::string>>& rows, int headerRows);
