#pragma once
// Every text the writers, the window's menu and the page produce for people, in every
// language: the header of the TSV, the explanation's headings, columns and sentences, the
// notes of the reading, a job table's faults, the menu's items, dialogs and boxes, and the
// page's labels.

#include <string>
#include <vector>

#include "export/Language.h"
#include "export/TextIds.h"
#include "export/TextRows.h"

// The text in the language, UTF-8, a text that takes values with its placeholders.
const char* Text(TTextId id, TLanguage language);

// How many values the text takes.
constexpr int TextArguments(TTextId id) { return TextRows[static_cast<int>(id)].Arguments; }

// `text` with each placeholder {k} replaced by the k-th of `values`; one without a value
// stays as it stands.
std::string FilledText(const char* text, const std::vector<std::string>& values);

// The text `Id` in the language, filled with its values; the compiler checks their count.
template <TTextId Id, typename... Values>
std::string TextWith(TLanguage language, const Values&... values) {
  static_assert(sizeof...(Values) == TextArguments(Id), "the text takes another number of values");
  return FilledText(Text(Id, language), {std::string(values)...});
}
