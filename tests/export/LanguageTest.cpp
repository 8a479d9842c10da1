/*
 * Checks how a language is chosen: from the locale variables LC_ALL, LC_MESSAGES and LANG, from a
 * two-letter name, and that every text has a distinct, non-empty wording in each language.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "export/Language.h"
#include "export/Texts.h"

namespace {

constexpr auto Russian = TLanguage::Russian;
constexpr auto English = TLanguage::English;

// The first of LC_ALL, LC_MESSAGES and LANG that is set and non-empty decides: "ru" alone or
// followed by '_', '.' or '@' gives Russian, any other value English, and all three unset or empty
// give no language at all.
TEST(Language, TheFirstNonEmptyLocaleVariableDecides) {
  struct TCase {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    std::optional<TLanguage> Expected;
  };
  const std::vector<TCase> cases = {
      {nullptr, nullptr, "ru_RU.UTF-8", Russian},
      {nullptr, nullptr, "ru", Russian},
      {nullptr, nullptr, "ru.KOI8-R", Russian},
      {nullptr, nullptr, "ru@latin", Russian},
      {nullptr, nullptr, "ru_UA", Russian},
      {nullptr, nullptr, "C", English},
      {nullptr, nullptr, "en_GB.UTF-8", English},
      {nullptr, nullptr, "rus", English},  // no separator after "ru"
      {nullptr, nullptr, "RU_ru", English},
      {nullptr, nullptr, "be_BY", English},
      {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", English},  // LC_ALL first
      {"", "ru_RU.UTF-8", "C", Russian},                       // an empty one is passed over
      {nullptr, "C", "ru_RU.UTF-8", English},
      {"ru_RU", nullptr, "C", Russian},
      {nullptr, nullptr, nullptr, std::nullopt},
      {"", "", "", std::nullopt},
  };
  for (const TCase& c : cases) {
    const auto text = [](const char* value) {
      // Writes unset apart from a quoted value, so that a failure tells a null variable from an
      // empty one.
      return value == nullptr ? std::string("unset") : '"' + std::string(value) + '"';
    };
    EXPECT_EQ(LanguageOfLocale(c.LcAll, c.LcMessages, c.Lang), c.Expected)
        << "LC_ALL " << text(c.LcAll) << ", LC_MESSAGES " << text(c.LcMessages) << ", LANG " << text(c.Lang);
  }
}

// Only the exact lowercase names "ru" and "en" are taken; a locale, a longer word, uppercase or an
// empty name give no language.
TEST(Language, NamesAreTheTwoLettersOfTheLanguageAlone) {
  EXPECT_EQ(LanguageNamed("ru"), Russian);
  EXPECT_EQ(LanguageNamed("en"), English);
  for (const char* other : {"de", "", "RU", "ru_RU", "english", "e"})
    EXPECT_EQ(LanguageNamed(other), std::nullopt) << other;
}

// Every id below Count must have a non-null, non-empty text in both languages, and the two
// wordings must differ.
TEST(Language, EveryTextHasEveryLanguage) {
  for (int id = 0; id < static_cast<int>(TTextId::Count); ++id) {
    for (const TLanguage language : {Russian, English}) {
      const char* text = Text(static_cast<TTextId>(id), language);
      ASSERT_NE(text, nullptr) << id;
      EXPECT_STRNE(text, "") << id;
    }
    EXPECT_STRNE(Text(static_cast<TTextId>(id), Russian), Text(static_cast<TTextId>(id), English)) << id;
  }
}

}  // namespace
