#include "jobtable/TableUtf8.h"

#include <algorithm>

namespace {

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte < 0xC0; }

// How many bytes the sequence that `lead` begins takes; 0 when no sequence begins with it.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

// The lowest code point of each length, below which the sequence is overlong.
constexpr char32_t LowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t LeadValueBase[] = {0, 0, 0xC0, 0xE0, 0xF0};

// The code point of the sequence of `length` bytes at `position`, whose continuations are checked.
char32_t Decode(std::string_view text, std::size_t position, int length) {
  char32_t codePoint = static_cast<unsigned char>(text[position]) - LeadValueBase[length];
  for (int i = 1; i < length; ++i) codePoint = codePoint * 64 + (static_cast<unsigned char>(text[position + i]) - 0x80);
  return codePoint;
}

bool IsWellFormedAt(std::string_view text, std::size_t position, int length) {
  if (length == 0 || position + length > text.size()) return false;
  for (int i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[position + i]))) return false;
  }
  const char32_t codePoint = Decode(text, position, length);
  return codePoint >= LowestOfLength[length] && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

std::size_t FirstNonUtf8Byte(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    const int length = SequenceLength(static_cast<unsigned char>(text[position]));
    if (!IsWellFormedAt(text, position, length)) return position;
    position += length;
  }
  return position;
}

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
  // A byte that begins no sequence, which well-formed text never holds, is taken alone.
  const int length = std::max(SequenceLength(static_cast<unsigned char>(text[position])), 1);
  const char32_t codePoint = Decode(text, position, length);
  position += length;
  return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
    return;
  }
  // The lead byte carries the high bits, each continuation byte six more.
  const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
  char32_t weight = 1;
  for (int i = 1; i < length; ++i) weight *= 64;
  text += static_cast<char>(LeadValueBase[length] + codePoint / weight);
  for (weight /= 64; weight > 0; weight /= 64) text += static_cast<char>(0x80 + codePoint / weight % 64);
}
