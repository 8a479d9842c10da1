/*
 * Copies a text of the table character by character, putting in place of each placeholder the
 * argument it names.
 */
#include "export/FilledText.h"

#include "export/TextPlaceholders.h"

std::string FilledText(TTextId id, TLanguage language, const std::vector<std::string>& arguments) {
  std::string filled;
  for (const char* text = Text(id, language); *text != '\0';) {
    const TPlaceholder placeholder = PlaceholderAt(text);
    const std::size_t index = static_cast<std::size_t>(placeholder.Argument) - 1;
    // An Argument below 1 wraps the index; that case, a non-placeholder and a missing argument are
    // all copied one character at a time.
    if (placeholder.Length == 0 || placeholder.Argument < 1 || index >= arguments.size()) {
      filled += *text++;
      continue;
    }
    filled += arguments[index];
    text += placeholder.Length;
  }
  return filled;
}
