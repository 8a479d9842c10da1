/*
 * ParseOrder reads runs of digits and, between them, calls SkipSeparators, which skips one comma
 * or a whole run depending on the mode. It fails on a number that is too long, on any character
 * that is neither a digit nor a separator, and in Comma mode on a trailing comma.
 */
#include "analysis/OrderParsing.h"

#include <cctype>

namespace {

constexpr int MaxDigits = 3;

bool IsSeparator(char character, TOrderSeparators separators) {
  if (character == ',') return true;
  return separators == TOrderSeparators::CommasOrSpaces && std::isspace(static_cast<unsigned char>(character));
}

// Skips the separators at `text`: exactly one comma, or with CommasOrSpaces any run of them.
const char* SkipSeparators(const char* text, TOrderSeparators separators) {
  if (separators == TOrderSeparators::Comma) return *text == ',' ? text + 1 : text;
  while (*text != '\0' && IsSeparator(*text, separators)) ++text;
  return text;
}

}  // namespace

bool ParseOrder(const char* text, TOrderSeparators separators, std::vector<int>& order) {
  order.clear();
  if (separators == TOrderSeparators::CommasOrSpaces) text = SkipSeparators(text, separators);
  while (true) {
    int number = 0;
    const char* digits = text;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
      // The check fires on a fourth digit, so 123 passes while 1234 and 0012 fail; leading zeros
      // count as digits.
      if (text - digits == MaxDigits) return false;
      number = number * 10 + (*text - '0');
    }
    // Empty text ends here, and so does 2,,4 in Comma mode, whose second comma meets no digit.
    if (text == digits) return false;
    order.push_back(number);
    if (*text == '\0') return true;
    const char* next = SkipSeparators(text, separators);
    if (next == text) return false;
    if (*next == '\0') return separators == TOrderSeparators::CommasOrSpaces;
    text = next;
  }
}
