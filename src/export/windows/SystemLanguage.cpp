// Windows keeps the user's language in the settings of the user interface, not in the locale
// variables, which are seldom set there.

#include "export/SystemLanguage.h"

#include <windows.h>

std::optional<TLanguage> SystemUserLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? TLanguage::Russian : TLanguage::English;
}
