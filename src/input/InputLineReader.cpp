/*
 * Reads a file in blocks and hands it out one line at a time, each line at most MaxInputLine bytes
 * and including its line feed. Carriage returns are dropped from every block, and the text ends at
 * the first Ctrl-Z. When reading for notes, the reader also records where a carriage return stood
 * alone and whether any text followed the Ctrl-Z.
 */
#include "input/InputLineReader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char CarriageReturn = 13;
constexpr char LineFeed = 10;
constexpr char CtrlZ = 26;
}  // namespace

bool InputLineReader::CharactersLeft() {
  // This is a loop because a block of nothing but carriage returns shrinks to nothing, and another
  // block must then be read.
  while (position_ == length_) {
    if (ended_) return false;
    std::size_t count = std::fread(block_, 1, sizeof block_, file_);
    // Everything from a Ctrl-Z on is cut off, and no further block is read.
    if (const void* ctrlZ = std::memchr(block_, CtrlZ, count)) {
      const auto before = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - block_);
      // A Ctrl-Z at the end of a block may still have text after it in the file.
      textAfterCtrlZ_ = forNotes_ && (before + 1 < count || std::fgetc(file_) != EOF);
      count = before;
      ended_ = true;
    }
    ended_ = ended_ || count == 0;
    // This runs before the removal below, which would erase the carriage returns it looks for.
    if (forNotes_) FindLoneCarriageReturn(count);
    count = static_cast<std::size_t>(std::remove(block_, block_ + count, CarriageReturn) - block_);
    length_ = count;
    position_ = 0;
  }
  return true;
}

void InputLineReader::FindLoneCarriageReturn(std::size_t count) {
  for (std::size_t i = 0; i < count && loneCarriageReturnAt_ < 0; ++i) {
    if (block_[i] == CarriageReturn) {
      afterCarriageReturn_ = true;
      continue;
    }
    // afterCarriageReturn_ carries across blocks, so a carriage return ending one block and a line
    // feed starting the next still count as a pair. kept_ counts the characters that survive
    // removal, which places the lone carriage return in the kept text.
    if (afterCarriageReturn_ && block_[i] != LineFeed) loneCarriageReturnAt_ = kept_;
    afterCarriageReturn_ = false;
    ++kept_;
  }
}

int InputLineReader::ReadLine(char (&line)[MaxInputLine]) {
  int length = 0;
  while (length < MaxInputLine && CharactersLeft()) {
    const char* start = block_ + position_;
    const std::size_t wanted = std::min<std::size_t>(MaxInputLine - length, length_ - position_);
    const void* feed = std::memchr(start, LineFeed, wanted);
    // The line feed stays in the line. Without one, the copy fills up to the limit or the block's
    // end, and the loop reads on.
    const std::size_t taken = feed != nullptr ? static_cast<const char*>(feed) - start + 1 : wanted;
    std::memcpy(line + length, start, taken);
    length += static_cast<int>(taken);
    position_ += taken;
    if (feed != nullptr) break;
  }
  // This returns 0 only at the end of the text. A line longer than MaxInputLine comes back in
  // pieces over several calls.
  return length;
}
