#pragma once
// A text of the table that takes arguments, with its placeholders filled in.

#include <string>
#include <vector>

#include "export/Texts.h"

// The text in the language with each placeholder {n} replaced by the n-th of `arguments`; a
// placeholder without an argument stays as it stands.
std::string FilledText(TTextId id, TLanguage language, const std::vector<std::string>& arguments);
