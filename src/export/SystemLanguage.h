#pragma once
// The language the system's settings give the user, where the system has one apart from the
// locale variables: defined by the file of this system in posix/ or windows/.

#include <optional>

#include "export/Language.h"

// Nothing where the system leaves the choice to the locale variables alone.
std::optional<TLanguage> SystemUserLanguage();
