#include "CommaHint.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<TTextPlace> CommaBetweenNumbers(std::string_view bytes) {
  TTextPlace place{1, 0};
  bool afterNumber = false;  // the last byte other than a space or a tab was a digit
  int comma = 0;             // the column of a comma right after a number, 0 for none
  bool inComment = false;
  for (const char c : bytes) {
    if (c == '\n') {
      place = {place.Line + 1, 0};
      afterNumber = false;
      comma = 0;
      inComment = false;
      continue;
    }
    if (c == '\r') continue;
    ++place.Column;
    if (inComment || c == ' ' || c == '\t') continue;
    if (IsDigit(c)) {
      if (comma != 0) return TTextPlace{place.Line, comma};
      afterNumber = true;
    } else if (c == ',' && afterNumber && comma == 0) {
      comma = place.Column;
    } else {
      inComment = c == ';';
      afterNumber = false;
      comma = 0;
    }
  }
  return std::nullopt;
}
