#include "jobtable/TableWords.h"

#include <string>

#include "jobtable/TableUtf8.h"

namespace {

constexpr std::u32string_view JobWords[] = {U"job", U"part", U"деталь", U"работа"};
constexpr std::u32string_view MachineWords[] = {U"machine", U"m", U"станок", U"ст."};

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Latin and Cyrillic capitals to small letters; Ё and the other capitals before А have
// their small letters 80 places on, А to Я 32, as Latin ones do.
char32_t Lowered(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0x0410 && c <= 0x042F)) return c + 32;
  if (c >= 0x0400 && c <= 0x040F) return c + 80;
  return c;
}

bool IsSmallLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0x0430 && c <= 0x045F); }

std::u32string Lowered(std::string_view cell) {
  std::u32string lowered;
  for (std::size_t position = 0; position < cell.size();) lowered += Lowered(NextCodePoint(cell, position));
  return lowered;
}

// Whether what follows the word of a label is its number or letter.
bool IsLabelMark(std::u32string_view mark) {
  if (!mark.empty() && mark.front() == ' ') mark.remove_prefix(1);
  if (mark.size() == 1) return IsDigit(mark[0]) || IsSmallLetter(mark[0]);
  return mark.size() == 2 && IsDigit(mark[0]) && IsDigit(mark[1]);
}

}  // namespace

bool LooksLikeNumber(std::string_view cell) {
  for (const std::string_view sign : {"-", "+", u8"\u2212"}) {
    if (cell.substr(0, sign.size()) == sign) {
      cell.remove_prefix(sign.size());
      break;
    }
  }
  if (!cell.empty() && (cell[0] == '.' || cell[0] == ',')) cell.remove_prefix(1);
  return !cell.empty() && IsDigit(static_cast<unsigned char>(cell[0]));
}

bool IsJobWord(std::string_view cell) {
  const std::u32string lowered = Lowered(cell);
  for (const std::u32string_view word : JobWords) {
    if (lowered == word) return true;
  }
  return false;
}

bool IsMachineLabel(std::string_view cell) {
  const std::u32string lowered = Lowered(cell);
  const std::u32string_view label = lowered;
  for (const std::u32string_view word : MachineWords) {
    if (label.substr(0, word.size()) == word && IsLabelMark(label.substr(word.size()))) return true;
  }
  return false;
}
