/*
 * Decodes UTF-8 one code point at a time: the lead byte gives the count of continuation bytes, and
 * each adds its low six bits. Any malformed sequence yields U+FFFD and moves past the lead byte
 * alone.
 */
#include "canvas/Utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

// How many continuation bytes follow `lead`, or -1 when it cannot start a sequence.
int ContinuationCount(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead < 0xE0) return 1;
  if (lead >= 0xE0 && lead < 0xF0) return 2;
  if (lead >= 0xF0 && lead < 0xF5) return 3;
  return -1;
}

}  // namespace

char32_t NextCodePoint(const std::string& text, std::size_t& position) {
  const unsigned char lead = static_cast<unsigned char>(text[position++]);
  const int following = ContinuationCount(lead);
  if (following < 0 || text.size() - position < static_cast<std::size_t>(following)) return Replacement;

  static constexpr unsigned char leadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
  static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};  // below these: overlong
  char32_t code = lead & leadBits[following];
  for (int i = 0; i < following; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[position + i]);
    if ((next & 0xC0u) != 0x80u) return Replacement;
    code = (code << 6) | (next & 0x3Fu);
  }
  // E0 80 80 decodes to 0, below 0x800, so it is overlong; surrogates D800–DFFF and values past
  // 10FFFF are refused too, and position stays just past the lead byte.
  if (code < smallest[following] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return Replacement;
  position += following;
  return code;
}
