#pragma once
// The languages of the texts the writers and the window's menu produce for people (the
// window's caption and the boxes of bad data stay Russian), the choice of one from the user's
// settings, and the table of those texts.

#include <optional>

enum class TLanguage { Russian, English };
constexpr int LanguageCount = 2;

// The language the locale variables ask for: Russian when the first non-empty of LC_ALL,
// LC_MESSAGES and LANG is "ru" or begins with "ru_", "ru." or "ru@", English when it is
// anything else; nothing when all three are unset or empty. A null pointer stands for unset.
std::optional<TLanguage> LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The user's language: from the locale variables of this process, else from the system's
// settings where it has a language of its own for the user (Windows), else English.
TLanguage UserLanguage();

// The language a name such as "ru" or "en" stands for; nothing for any other name.
std::optional<TLanguage> LanguageNamed(const char* name);
