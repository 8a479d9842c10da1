/*
 * Walks a text line by line; PlaceOfByte and LineCount both walk it with TLineWalk, so their line
 * numbers agree with the reader's.
 */
#include "jobtable/TableLines.h"

#include <algorithm>

bool TLineWalk::Next(std::string_view& line) {
  if (position_ >= text_.size()) return false;
  const std::size_t end = std::min(text_.find_first_of("\r\n", position_), text_.size());
  line = text_.substr(position_, end - position_);
  position_ = end;
  // A carriage return and then a line feed are taken as one line end, so "\r\n" never yields an
  // empty line.
  if (position_ < text_.size() && text_[position_] == '\r') ++position_;
  if (position_ < text_.size() && text_[position_] == '\n') ++position_;
  ++lineNumber_;
  return true;
}

TTextPlace PlaceOfByte(std::string_view text, std::size_t offset) {
  TLineWalk lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    const std::size_t start = static_cast<std::size_t>(line.data() - text.data());
    if (offset <= start + line.size()) return {lines.LineNumber(), static_cast<int>(offset - start) + 1};
  }
  return {lines.LineNumber(), 1};
}

int LineCount(std::string_view text) {
  TLineWalk lines(text);
  std::string_view line;
  while (lines.Next(line)) {
  }
  return lines.LineNumber();
}
