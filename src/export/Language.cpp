#include "export/Language.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "export/SystemLanguage.h"

namespace {

struct TTextRow {
  TTextId Id;
  const char* Texts[LanguageCount];  // by TLanguage: Russian, English
};

// One row per text, in the order of TTextId; a language is one more column.
constexpr TTextRow TextTable[] = {
    {TTextId::TsvPart, {"Деталь", "Part"}},
    {TTextId::TsvMachine1Start, {"Станок 1: начало", "Machine 1 start"}},
    {TTextId::TsvMachine1Finish, {"Станок 1: конец", "Machine 1 finish"}},
    {TTextId::TsvMachine2Start, {"Станок 2: начало", "Machine 2 start"}},
    {TTextId::TsvMachine2Finish, {"Станок 2: конец", "Machine 2 finish"}},
    {TTextId::TsvWaiting, {"Ожидание", "Waiting"}},
};

constexpr bool RowsFollowTheIds() {
  for (int row = 0; row < static_cast<int>(TTextId::Count); ++row) {
    if (static_cast<int>(TextTable[row].Id) != row) return false;
  }
  return true;
}
static_assert(std::size(TextTable) == static_cast<std::size_t>(TTextId::Count), "one row per text");
static_assert(RowsFollowTheIds(), "the rows stand in the order of TTextId");

// "ru" alone counts too: strchr finds the terminating NUL.
bool IsRussianLocale(const char* name) {
  return std::strncmp(name, "ru", 2) == 0 && std::strchr("_.@", name[2]) != nullptr;
}

}  // namespace

std::optional<TLanguage> LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* name : {lcAll, lcMessages, lang}) {
    if (name == nullptr || *name == '\0') continue;
    return IsRussianLocale(name) ? TLanguage::Russian : TLanguage::English;
  }
  return std::nullopt;
}

TLanguage UserLanguage() {
  if (const auto chosen = LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))) {
    return *chosen;
  }
  return SystemUserLanguage().value_or(TLanguage::English);
}

std::optional<TLanguage> LanguageNamed(const char* name) {
  if (std::strcmp(name, "ru") == 0) return TLanguage::Russian;
  if (std::strcmp(name, "en") == 0) return TLanguage::English;
  return std::nullopt;
}

const char* Text(TTextId id, TLanguage language) {
  return TextTable[static_cast<int>(id)].Texts[static_cast<int>(language)];
}
