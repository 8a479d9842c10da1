/*
 * Picks the user's language from the locale variables, from the system's settings, or from a given
 * name.
 */
#include "export/Language.h"

#include <cstdlib>
#include <cstring>

#include "export/SystemLanguage.h"

namespace {

// "ru" alone counts too: strchr finds the terminating NUL.
bool IsRussianLocale(const char* name) {
  return std::strncmp(name, "ru", 2) == 0 && std::strchr("_.@", name[2]) != nullptr;
}

}  // namespace

std::optional<TLanguage> LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  // The first variable that is set and non-empty decides, even if it names another language:
  // LC_ALL=C with LANG=ru_RU gives English.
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
  // The system is asked only when none of the three variables decides, and English is used if it
  // gives nothing.
  return SystemUserLanguage().value_or(TLanguage::English);
}

std::optional<TLanguage> LanguageNamed(const char* name) {
  if (std::strcmp(name, "ru") == 0) return TLanguage::Russian;
  if (std::strcmp(name, "en") == 0) return TLanguage::English;
  return std::nullopt;
}
