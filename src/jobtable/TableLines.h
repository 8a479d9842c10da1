#pragma once
// The lines of a table's text. A line ends at a line feed, at a carriage return and a line
// feed, or at a carriage return alone, as spreadsheets on the old Mac wrote them; every
// line counts, from 1, and a text that ends with a line end has no empty line after it.

#include <cstddef>
#include <string_view>

class TLineWalk {
 public:
  explicit TLineWalk(std::string_view text) : text_(text) {}

  // The next line, without its end; false past the last.
  bool Next(std::string_view& line);
  // The number of the line Next gave last.
  int LineNumber() const { return lineNumber_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int lineNumber_ = 0;
};

// Where a byte of the text stands: its line and its 1-based offset in that line.
struct TTextPlace {
  int Line;
  int Column;
};
TTextPlace PlaceOfByte(std::string_view text, std::size_t offset);

int LineCount(std::string_view text);
