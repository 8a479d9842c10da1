#pragma once
// The characters of an input line sorted, sixteen at a time, into the classes that the
// reader and the scan ask about, one bit a character: so that they look only where a line
// ends or a number may start instead of testing every character in turn.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

constexpr int ChunkLength = 16;

struct ChunkClasses {
  uint32_t spaces = 0;  // ' '
  // What a conversion after a space may start with: every sign, digit and white space but
  // ' ', and a few characters the conversion refuses. Setting bit 5 brings '\t' to '\r' among
  // '+' to '9', so that one range holds them all: c | 0x20 lies in ')' to '9'.
  uint32_t starts = 0;
  uint32_t ends = 0;  // ';' or NUL, where the scan ends
};

// Bit i stands for chunk[i]; each reads exactly ChunkLength characters, one at a time: the
// rule itself, and the way on processors without the vector instructions below.
ChunkClasses ClassifyChunkByCharacter(const char* chunk);
uint32_t LineFeedsInByCharacter(const char* chunk);

// The same, sixteen at a time, in line: they run for every chunk of a long file.
#if defined(__SSE2__)

namespace line_classes {

inline __m128i Load(const char* chunk) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk)); }
inline __m128i Equal(__m128i c, char wanted) { return _mm_cmpeq_epi8(c, _mm_set1_epi8(wanted)); }
inline uint32_t Bits(__m128i lanes) { return static_cast<uint32_t>(_mm_movemask_epi8(lanes)); }

// c lies in [low, low + span]: unsigned, so that one comparison tests both bounds.
inline __m128i InRange(__m128i c, char low, char span) {
  const __m128i offset = _mm_sub_epi8(c, _mm_set1_epi8(low));
  return _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(span)), offset);
}

}  // namespace line_classes

inline ChunkClasses ClassifyChunk(const char* chunk) {
  using namespace line_classes;
  const __m128i c = Load(chunk);
  return {Bits(Equal(c, ' ')), Bits(InRange(_mm_or_si128(c, _mm_set1_epi8(0x20)), ')', '9' - ')')),
          Bits(_mm_or_si128(Equal(c, ';'), Equal(c, '\0')))};
}

inline uint32_t LineFeedsIn(const char* chunk) {
  using namespace line_classes;
  return Bits(Equal(Load(chunk), '\n'));
}

#else

inline ChunkClasses ClassifyChunk(const char* chunk) { return ClassifyChunkByCharacter(chunk); }
inline uint32_t LineFeedsIn(const char* chunk) { return LineFeedsInByCharacter(chunk); }

#endif
