/*
 * Sorts a chunk one character at a time, by the same rules as the vector versions in the header,
 * which call these where SSE2 is missing.
 */
#include "input/LineClasses.h"

ChunkClasses ClassifyChunkByCharacter(const char* chunk, bool lineStart) {
  ChunkClasses classes;
  for (int i = 0; i < ChunkLength; ++i) {
    const auto c = static_cast<unsigned char>(chunk[i]);
    // Outside the line's start chunk[-1] is read, so the caller must have a character there.
    const char before = i == 0 && lineStart ? ' ' : chunk[i - 1];
    const uint32_t bit = uint32_t{1} << i;
    if (before == ' ' && (c | 0x20) >= ')' && (c | 0x20) <= '9') classes.candidates |= bit;
    if (c == ';' || c == '\0') classes.ends |= bit;
  }
  return classes;
}

uint32_t LineFeedsInByCharacter(const char* chunk) {
  uint32_t feeds = 0;
  for (int i = 0; i < ChunkLength; ++i) feeds |= uint32_t{chunk[i] == '\n'} << i;
  return feeds;
}
