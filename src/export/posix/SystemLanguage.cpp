#include "export/SystemLanguage.h"

// The locale variables are the only setting of the user's language here.
std::optional<TLanguage> SystemUserLanguage() { return std::nullopt; }
