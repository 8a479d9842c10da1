/*
 * Turns a 0-based index into a 1-based job name as a number, letters or a Roman numeral; the
 * default case is numbers.
 */
#include "exercise/JobNames.h"

#include <utility>

namespace {

// After Z come AA, AB, …: the letters count in base 26 without a zero.
std::string LetterName(int number) {
  std::string name;
  // Builds the name from its last letter: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A", so
  // "AB"; 26 gives "Z" alone.
  for (; number > 0; number = (number - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (number - 1) % 26));
  return name;
}

std::string RomanName(int number) {
  static const std::pair<int, const char*> numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                         {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                         {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string name;
  for (const auto& [value, numeral] : numerals) {
    // Takes the largest numerals first: 1994 gives M, CM, XC, IV, so "MCMXCIV".
    for (; number >= value; number -= value) name += numeral;
  }
  return name;
}

}  // namespace

std::string JobName(int index, TJobNaming naming) {
  const int number = index + 1;
  switch (naming) {
    case TJobNaming::Letters:
      return LetterName(number);
    case TJobNaming::Roman:
      return RomanName(number);
    case TJobNaming::Numbers:
      break;
  }
  return std::to_string(number);
}
