#pragma once
// Text put into XML or HTML, as the SVG chart and the HTML explanation write it.

#include <string>

// The text with &, < and > written as their entities, to stand between tags.
std::string EscapedMarkup(const std::string& text);
