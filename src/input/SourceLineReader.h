#pragma once
// Reads the source data file in text mode, one input line at a time: every carriage return
// is dropped wherever it stands, a Ctrl-Z ends the content, and an input line is what one
// read delivers: up to and including the next line feed, but never more than 78 characters.
// It knows nothing of values; a read error counts as the end of the file.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "input/LineClasses.h"

constexpr int MaxInputLine = 78;

class SourceLineReader {
 public:
  // What one read takes from the file: small enough that the characters the system has just
  // copied in are still in the processor's first cache when the lines are cut and scanned.
  static constexpr std::size_t BufferSize = 1 << 14;

  explicit SourceLineReader(std::FILE* file) : file_(file) {}

  // Calls `visit(line, length)` for each input line in turn (no terminator; valid during
  // the call) until nothing is left or `visit` returns false.
  template <typename Visit>
  void ForEachLine(Visit visit);

 private:
  // The line feeds are found 64 characters at a time, one bit a character, and the lines
  // are cut from those bits, in one loop: so a line costs no search of its own.
  static constexpr std::size_t BlockLength = 64;

  // Moves the characters not yet handed out, less than a line, to the front and reads the
  // next block behind them, cut at a Ctrl-Z and with its carriage returns taken out: every
  // line then lies whole in the buffer as it is handed out. False once the file has ended.
  bool Refill();
  // The line feeds among the 64 characters at `block`. Those past the buffer's content are
  // left over from earlier reads, but no line ends at one: the line would end past the
  // content, where it is not handed out.
  uint64_t LineFeedsFrom(std::size_t block) const;
  // Hands out the buffer's lines up to the last one that may go on in the file, or up to
  // its end once the file has ended. False when `visit` asked to stop.
  template <typename Visit>
  bool CutLines(Visit& visit);

  std::FILE* file_;
  // Room for the characters carried over, a read, and a block's reach past its end.
  char buffer_[MaxInputLine + BufferSize + BlockLength] = {};
  std::size_t position_ = 0;  // where the next line starts
  std::size_t length_ = 0;    // how many characters the buffer holds
  bool ended_ = false;
};

inline uint64_t SourceLineReader::LineFeedsFrom(std::size_t block) const {
  static_assert(BlockLength == 4 * ChunkLength);
  const char* text = buffer_ + block;
  return uint64_t{LineFeedsIn(text)} | uint64_t{LineFeedsIn(text + ChunkLength)} << ChunkLength |
         uint64_t{LineFeedsIn(text + 2 * ChunkLength)} << 2 * ChunkLength |
         uint64_t{LineFeedsIn(text + 3 * ChunkLength)} << 3 * ChunkLength;
}

template <typename Visit>
void SourceLineReader::ForEachLine(Visit visit) {
  while (Refill() && CutLines(visit)) {
  }
}

template <typename Visit>
bool SourceLineReader::CutLines(Visit& visit) {
  std::size_t start = position_;
  std::size_t block = 0;
  uint64_t feeds = LineFeedsFrom(block);
  for (;;) {
    std::size_t end = start + MaxInputLine;  // a line without a line feed is cut here
    if (feeds != 0) {
      const std::size_t feed = block + static_cast<std::size_t>(__builtin_ctzll(feeds));
      if (feed < end) {
        end = feed + 1;
        feeds &= feeds - 1;
      }
    } else if (end > block + BlockLength) {  // the line goes on past this block
      block += BlockLength;
      if (block >= length_) break;
      feeds = LineFeedsFrom(block);
      continue;
    }
    if (end > length_) break;
    if (!visit(buffer_ + start, static_cast<int>(end - start))) return false;
    start = end;
  }
  position_ = start;
  if (!ended_ || start == length_) return true;
  position_ = length_;  // the file's last line, without a line feed
  return visit(buffer_ + start, static_cast<int>(length_ - start));
}
