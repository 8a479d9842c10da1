#pragma once
// The page's hint beside the notes of the data file's reading: a comma between two numbers,
// as in "3,4,5" or "3, 4", separates the cells of a table, where the data file separates its
// times by spaces and reads the comma as no separator.

#include <optional>
#include <string_view>

// A place as the notes give it: the 1-based line, as line feeds end them, and the 1-based
// byte in it, carriage returns left out.
struct TTextPlace {
  int Line;
  int Column;
};

// The first comma with a number on each side, spaces and tabs between them allowed, outside
// the comments that a ';' begins; none when no line holds one.
std::optional<TTextPlace> CommaBetweenNumbers(std::string_view bytes);
