#include "input/InputLineReader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char CarriageReturn = 13;
constexpr char LineFeed = 10;
constexpr char CtrlZ = 26;
}  // namespace

bool InputLineReader::CharactersLeft() {
  while (position_ == length_) {
    if (ended_) return false;
    std::size_t count = std::fread(block_, 1, sizeof block_, file_);
    if (const void* ctrlZ = std::memchr(block_, CtrlZ, count)) {
      count = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - block_);
      ended_ = true;
    }
    ended_ = ended_ || count == 0;
    count = static_cast<std::size_t>(std::remove(block_, block_ + count, CarriageReturn) - block_);
    length_ = count;
    position_ = 0;
  }
  return true;
}

int InputLineReader::ReadLine(char (&line)[MaxInputLine]) {
  int length = 0;
  while (length < MaxInputLine && CharactersLeft()) {
    const char* start = block_ + position_;
    const std::size_t wanted = std::min<std::size_t>(MaxInputLine - length, length_ - position_);
    const void* feed = std::memchr(start, LineFeed, wanted);
    const std::size_t taken = feed != nullptr ? static_cast<const char*>(feed) - start + 1 : wanted;
    std::memcpy(line + length, start, taken);
    length += static_cast<int>(taken);
    position_ += taken;
    if (feed != nullptr) break;
  }
  return length;
}
