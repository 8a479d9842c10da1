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
  // Where a conversion may start: a space stands before, and the character is one that a
  // conversion after a space may start with: every sign, digit and white space but ' ', and
  // a few characters the conversion refuses. Setting bit 5 brings '\t' to '\r' among '+' to
  // '9', so that one range holds them all: c | 0x20 lies in ')' to '9'.
  uint32_t candidates = 0;
  uint32_t ends = 0;  // ';' or NUL, where the scan ends
};

// Bit i stands for chunk[i]; each reads exactly ChunkLength characters, and the classes
// also the one before them, chunk[-1], except at the line's start, where a space stands in
// its place. These go one character at a time: the rule itself, and the way on processors
// without the vector instructions below.
ChunkClasses ClassifyChunkByCharacter(const char* chunk, bool lineStart);
uint32_t LineFeedsInByCharacter(const char* chunk);

// The same, sixteen at a time, in line: they run for every chunk of a long file.
#if defined(__SSE2__)

namespace line_classes {

inline __m128i Load(const char* chunk) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk)); }
inline __m128i Equal(__m128i c, char wanted) { return _mm_cmpeq_epi8(c, _mm_set1_epi8(wanted)); }
inline uint32_t Bits(__m128i lanes) { return static_cast<uint32_t>(_mm_movemask_epi8(lanes)); }

// c lies in [low, low + span]: moved so that the range begins at the smallest signed
// character, one comparison tests both bounds.
inline __m128i InRange(__m128i c, char low, char span) {
  const __m128i moved = _mm_add_epi8(c, _mm_set1_epi8(static_cast<char>(0x80 - low)));
  return _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(-128 + span + 1)));
}

// The characters before each of the chunk's: at the line's start the chunk moved up by one
// with a space in front.
inline __m128i Before(const char* chunk, __m128i c, bool lineStart) {
  return lineStart ? _mm_or_si128(_mm_slli_si128(c, 1), _mm_cvtsi32_si128(' ')) : Load(chunk - 1);
}

}  // namespace line_classes

inline ChunkClasses ClassifyChunk(const char* chunk, bool lineStart) {
  using namespace line_classes;
  const __m128i c = Load(chunk);
  const __m128i starts = InRange(_mm_or_si128(c, _mm_set1_epi8(0x20)), ')', '9' - ')');
  return {Bits(_mm_and_si128(Equal(Before(chunk, c, lineStart), ' '), starts)),
          Bits(_mm_or_si128(Equal(c, ';'), Equal(c, '\0')))};
}

inline uint32_t LineFeedsIn(const char* chunk) {
  using namespace line_classes;
  return Bits(Equal(Load(chunk), '\n'));
}

#else

inline ChunkClasses ClassifyChunk(const char* chunk, bool lineStart) {
  return ClassifyChunkByCharacter(chunk, lineStart);
}
inline uint32_t LineFeedsIn(const char* chunk) { return LineFeedsInByCharacter(chunk); }

#endif
