/*
 * Looks up each language's text by id in TextRows and fills its placeholders; static_asserts
 * require one row per TTextId, in id order, each text holding exactly {1}…{n} for its row's
 * Arguments.
 */
#include "export/Texts.h"

#include <iterator>

namespace {

constexpr bool RowsFollowTheIds() {
  for (int row = 0; row < static_cast<int>(TTextId::Count); ++row) {
    if (static_cast<int>(TextRows[row].Id) != row) return false;
  }
  return true;
}

constexpr bool IsPlaceholderDigit(char c) { return c >= '1' && c <= '9'; }

// Whether `text` holds each of the placeholders {1} … {count} and no other brace.
constexpr bool HoldsExactlyPlaceholders(const char* text, int count) {
  bool held[10] = {};
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '}') return false;
    if (*c != '{') continue;
    // Only single digits 1 to 9 within count are placeholders, so held[10] is indexed by 1…9.
    if (!IsPlaceholderDigit(c[1]) || c[2] != '}' || c[1] - '0' > count) return false;
    held[c[1] - '0'] = true;
    // Leaves c on the closing brace, which the loop's ++c then passes.
    c += 2;
  }
  for (int placeholder = 1; placeholder <= count; ++placeholder) {
    if (!held[placeholder]) return false;
  }
  return true;
}

constexpr bool EveryLanguageTakesTheRowsValues() {
  for (const TTextRow& row : TextRows) {
    for (const char* text : row.Texts) {
      if (!HoldsExactlyPlaceholders(text, row.Arguments)) return false;
    }
  }
  return true;
}

static_assert(std::size(TextRows) == static_cast<std::size_t>(TTextId::Count), "one row per text");
static_assert(RowsFollowTheIds(), "the rows stand in the order of TTextId");
static_assert(EveryLanguageTakesTheRowsValues(), "each language's text holds the placeholders of its row");

}  // namespace

const char* Text(TTextId id, TLanguage language) {
  return TextRows[static_cast<int>(id)].Texts[static_cast<int>(language)];
}

std::string FilledText(const char* text, const std::vector<std::string>& values) {
  std::string filled;
  for (const char* c = text; *c != '\0'; ++c) {
    // A '{' maps its next digit k to index k−1; every other character, or a brace with no value,
    // gives an index at or past values.size() and is copied. "{2} of {1}" with {"a","b"} gives "b
    // of a".
    const std::size_t value = *c == '{' ? static_cast<std::size_t>(c[1] - '1') : values.size();
    if (value < values.size()) {
      filled += values[value];
      c += 2;
    } else {
      filled += *c;
    }
  }
  return filled;
}
