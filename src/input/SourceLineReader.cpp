#include "input/SourceLineReader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char LineFeed = 10;
constexpr unsigned char CtrlZ = 26;
}  // namespace

std::size_t SourceLineReader::Find(unsigned char c) const {
  const void* found = std::memchr(buffer_ + position_, c, length_ - position_);
  return found != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(found) - buffer_) : length_;
}

bool SourceLineReader::Refill() {
  if (ended_) return false;
  length_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  position_ = 0;
  nextCarriageReturn_ = Find(CarriageReturn);
  nextCtrlZ_ = Find(CtrlZ);
  if (length_ == 0) ended_ = true;
  return length_ != 0;
}

// Copies whole runs of plain characters at once, up to the line feed; only a carriage return
// or a Ctrl-Z is taken on its own.
int SourceLineReader::ReadLine(char* line) {
  int count = 0;
  while (count < MaxInputLine) {
    if (position_ == length_ && !Refill()) break;
    const std::size_t control = NextControl();
    if (position_ < control) {
      const std::size_t room = std::min<std::size_t>(MaxInputLine - count, control - position_);
      const void* feed = std::memchr(buffer_ + position_, LineFeed, room);
      const std::size_t taken =
          feed != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(feed) - (buffer_ + position_)) + 1
                          : room;
      std::memcpy(line + count, buffer_ + position_, taken);
      count += static_cast<int>(taken);
      position_ += taken;
      if (feed != nullptr) break;
      continue;
    }
    if (buffer_[position_] == CtrlZ) {
      ended_ = true;
      length_ = position_ = 0;
      break;
    }
    ++position_;  // a carriage return is dropped
    nextCarriageReturn_ = Find(CarriageReturn);
  }
  return count;
}
