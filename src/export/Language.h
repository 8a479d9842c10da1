#pragma once
// The languages of the texts the writers produce; each table of texts has one column per
// language, in this order.

enum class TLanguage { Russian, English };

constexpr int LanguageCount = 2;
