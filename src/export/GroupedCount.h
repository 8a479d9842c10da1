#pragma once
// A count for people, its digits grouped by thousands as the language writes them: 362 880
// with a no-break space in Russian, 362,880 in English. Times are never grouped.

#include <string>

#include "export/Language.h"

std::string GroupedCount(long count, TLanguage language);  // count >= 0
