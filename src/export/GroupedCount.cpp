/*
 * Writes the count's digits, with the language's separator between groups of three counted from
 * the right.
 */
#include "export/GroupedCount.h"

std::string GroupedCount(long count, TLanguage language) {
  const std::string separator = language == TLanguage::Russian ? u8"\u00A0" : ",";
  const std::string digits = std::to_string(count);
  std::string grouped;
  for (std::size_t index = 0; index < digits.size(); ++index) {
    // For 362880, only index 3 leaves a multiple of three, which gives 362,880.
    if (index > 0 && (digits.size() - index) % 3 == 0) grouped += separator;
    grouped += digits[index];
  }
  return grouped;
}
