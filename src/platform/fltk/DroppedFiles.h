#pragma once
// What a drop of files on the window carries: a text/uri-list of file: URIs, one a line, or
// plain paths one a line, as some file managers send them.

#include <string>

// The first local file in the dropped text, as a path; empty when it names none.
std::string FirstDroppedFile(const std::string& text);
